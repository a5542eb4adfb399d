/*
 * Keeps the physics index told of changes to colliders: the setters end in `Reshaped`, which
 * counts up `revision_` and reports through `OnMoved`.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshaped();
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Reshaped();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  material_ = material;
  Reshaped();
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshaped();
}

void BoxCollider::SetSize(Vec2 size) {
  half_ = size / 2;
  Reshaped();
}

Shape Collider::InWorld() const {
  const Affine& map = Self()->ToWorld();
  const Vec2 scale{Length(map.x), Length(map.y)};
  // A circle stays one under uneven scale by taking the larger: radius 1 scaled by 2 and 3 becomes
  // 3. A zero width has no direction, so the axis falls back to (1, 0).
  return {.centre = map.Point(offset_),
          .half = half_ * scale,
          .radius = radius_ * std::max(scale.x, scale.y),
          .axis = scale.x > 0 ? map.x / scale.x : Vec2{1, 0}};
}

void Collider::Wake() { serial_ = PhysicsWorld::Current().Index().NextSerial(); }

void Collider::Reshaped() {
  ++revision_;
  OnMoved();
}

void Collider::OnMoved() {
  // A collider that is no longer live still reports while it has a listed layer.
  if (IsLive() || listedLayer_ >= 0) PhysicsWorld::Current().Index().Changed(*this);
}

}  // namespace engine
