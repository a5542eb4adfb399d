#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "game/common/common.h"
#include "game/common/order.h"
#include "game/field/hex.h"

namespace engine {
class LineRenderer;
}

namespace glimtor {

class LinePoint;

/// The dotted aim line, from the launcher to the first thing in the way and past one rebound.
class DrawLine final : public Behaviour {
 public:
  static inline Ref<DrawLine> _instance;
  static constexpr float kDotSpacing = 0.5f;

  /// The cell that the line leads to; nothing while it ends on something that a shot rebounds from.
  std::optional<hex::Cell> CellAimedAt() const;
  /// The launcher's kick at a shot.
  void Recoil();
  /// A press that began now could aim: no popup covers the field, none has for a moment, and play runs.
  /// A press keeps what held as it began, so a finger meant for a popup never shoots.
  bool MayAimNow() const;

  /// A finger is aiming.
  bool draw = false;
  /// The launcher, the first hit, and the end of the stretch after a rebound.
  std::array<Vec2, 3> waypoints;
  /// What the line ends on.
  std::optional<CastHit> ballHit;

  // Set by the scene.
  Ref<LineRenderer> line;
  Node launcher;
  Node pointerArm;   ///< Turns with the aim.
  Node landingMark;  ///< Rings the cell that the shot would take.
  /// The share of its way to the finger that the line makes up in a frame.
  float followSpeed = 0.1f;

 private:
  int Order() const override { return order::kAimLine; }
  void Wake() override { _instance = this; }
  void Start() override;
  void Update() override;

  void FollowCover();
  void TestAiming();
  void FollowFinger();
  void Cast();

  // What is seen of it (draw_line_dots.cpp).
  void GeneratePoints();
  void GeneratePositionsPoints();
  void MarkLanding(Color color);
  void HidePoints();
  int GetAimPoints() const;

  std::vector<Ref<LinePoint>> pointers;
  std::vector<Ref<LinePoint>> pointers2;
  /// Of the dots: the look of the ball that was last in the launcher.
  std::size_t dotLook_ = 0;
  Vec2 lastMousePos;
  bool isFirstTimeAiming = true;
  double coveredUntil_ = 0;
  bool pressMayAim_ = false;
};

}  // namespace glimtor
