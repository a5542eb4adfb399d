#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// Of two surfaces that meet, the livelier bounce and the geometric mean of the frictions count.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounce = 0;
};

/// An area of its object, scaled and turned with it, on the object's layer. Queries see triggers too.
class Collider : public Component {
 public:
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  const PhysicsMaterial& Material() const { return material_; }
  void SetMaterial(PhysicsMaterial material);

  /// A finger can press it: the object's behaviours get `OnPressDown` and `OnClick`.
  bool pressable = false;

  Shape InWorld() const;

 protected:
  Collider(Vec2 half, float radius) : half_(half), radius_(radius) {}
  void Reshaped();

  Vec2 half_;
  float radius_;

 private:
  friend class ColliderIndex;
  friend class Solver;

  /// Before any behaviour, which may make queries as it wakes.
  int Order() const final { return -900; }
  void Wake() final;
  void OnEnable() final { OnMoved(); }
  void OnDisable() final { Reshaped(); }
  void OnMoved() final;

  Vec2 offset_;
  bool trigger_ = false;
  PhysicsMaterial material_;
  std::uint32_t serial_ = 0;
  std::uint32_t revision_ = 0;
  int listedLayer_ = -1;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius) : Collider({}, radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size) : Collider(size / 2, 0) {}
  Vec2 Size() const { return half_ * 2; }
  void SetSize(Vec2 size);
};

}  // namespace engine
