#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The older fly-in of a scene. It only shows; its callers credit.
class InOutManager final : public Behaviour {
 public:
  static inline Ref<InOutManager> instance;

  /// "+5", "Fireball" or "Colorball".
  Task boosterBuy(std::string boostType);
};

}  // namespace glimtor
