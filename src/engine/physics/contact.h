#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Something that happened between two colliders in a step, told to both of their objects after it.
struct Contact {
  enum class Kind { kCollision, kTriggerEnter, kTriggerExit };

  Kind kind;
  Ref<Collider> a;
  Ref<Collider> b;
};

}  // namespace engine
