#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Fetches and plays the videos that promote the sibling games.
class CrossPromoManager final : public Behaviour {
 public:
  static inline Ref<CrossPromoManager> Instance;

  bool buttonCanAppear = false;
};

}  // namespace glimtor
