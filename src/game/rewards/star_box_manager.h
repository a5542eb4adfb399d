#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The star bank.
class StarBoxManager final : public Behaviour {
 public:
  /// Banked stars that have yet to fly in.
  static inline PerLaunch<int> lastEarnedStars;
};

}  // namespace glimtor
