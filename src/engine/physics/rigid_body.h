#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kGravity = 9.81f;

/// Lets physics move an object, with mass 1, against the colliders of the layers that its own meets.
/// Game code may still place the object. A body without speed and gravity rests, and meets nothing.
class RigidBody final : public Component {
 public:
  /// Acts for one step: 2000 gives 40 units a second.
  void AddForce(Vec2 force) { velocity += force * kPhysicsStep; }

  Vec2 velocity;
  /// Degrees a second.
  float spin = 0;
  float gravityScale = 1;
  /// For fast balls. The object's circle colliders are swept along its way, so it passes through nothing,
  /// sets off every trigger on the way, and ends a step at the spot where it touched something solid,
  /// its velocity already reflected. It feels no friction and pushes nothing.
  bool continuous = false;

 private:
  friend class PhysicsWorld;

  void Wake() override;
  void OnDisable() override;
  bool IsMoving() const { return IsLive() && (velocity != Vec2{} || gravityScale != 0); }

  Vec2 stepStart_;
  Vec2 stepEnd_;
  std::vector<Ref<Collider>> overlapped_;
};

}  // namespace engine
