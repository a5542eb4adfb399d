#pragma once

#include "game/common/common.h"

namespace engine {
class Camera;
}

namespace glimtor {

/// Scrolls a map sideways under one finger, lets it glide on, and keeps the view inside the bounds.
class MapCamera final : public Behaviour {
 public:
  struct Span {
    float min = 0;
    float max = 0;
  };

  /// Centres the view on `position`, as far as the bounds allow. The height is always 0.
  void SetPosition(Vec2 position);
  /// The bounds end the camera's half-height to the right of `border`.
  void setBound(float border);
  /// What can be seen, in world x.
  Span View() const;
  /// The current touch, or the one that has just ended, went too far to be a tap.
  bool WasDragged() const { return dragged_; }

  Ref<engine::Camera> Camera;
  Span Bounds;

 private:
  int Order() const override;
  void Start() override;
  void Update() override;
  void LateUpdate() override { SetPosition(Self()->Position()); }

  void FollowFinger();
  void Glide();

  // In screen pixels.
  Vec2 firstV;
  Vec2 prevPosition_;
  double lastMoveTime_ = 0;
  float deltaV = 0;

  bool touched = false;
  bool dragged_ = false;
};

}  // namespace glimtor
