/*
 * Computes places in the world lazily: a setter that changes a value only marks the object and its
 * descendants as moved, and `ToWorld` rebuilds the matrix when it is next read.
 */
#include "engine/scene/object.h"

namespace engine {

void Object::SetLocalPosition(Vec2 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkMoved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToWorld().InversePoint(position) : position);
}

float Object::Rotation() const { return localRotation_ + (parent_ ? parent_->Rotation() : 0); }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

Vec2 Object::Scale() const { return parent_ ? localScale_ * parent_->Scale() : localScale_; }

void Object::MarkMoved() {
  // A marked object has marked descendants, so the walk can stop here. `OnMoved` is not called
  // again until `ToWorld` has cleared the mark.
  if (moved_) return;
  moved_ = true;
  for (const auto& component : components_) component->OnMoved();
  for (const Node& child : children_) child->MarkMoved();
}

void Object::UpdateToWorld() const {
  const Vec2 right = localRotation_ == 0 ? Vec2{1, 0} : Direction(localRotation_);
  const Affine local{right * localScale_.x, Vec2{-right.y, right.x} * localScale_.y, localPosition_};
  // Asking the parent clears its mark as well; left marked, it would stop the next `MarkMoved`
  // before that reached this object.
  toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  moved_ = false;
}

}  // namespace engine
