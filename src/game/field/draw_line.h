#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "game/common/common.h"
#include "game/common/order.h"

namespace glimtor {

class LinePoint;

/// The dotted aim line, from the launcher to the first thing in the way and past one rebound.
class DrawLine final : public Behaviour {
 public:
  static inline Ref<DrawLine> _instance;

  /// A finger is aiming.
  bool draw = false;
  /// The launcher, the first hit, and the end of the stretch after a rebound.
  std::array<Vec2, 3> waypoints;
  /// What the line ends on.
  std::optional<CastHit> ballHit;

  // Set by the scene.
  Node pointerArm;   ///< Turns with the aim.
  Node landingMark;  ///< Rings the cell that the shot would take.

 private:
  int Order() const override { return order::kAimLine; }
  void Wake() override { _instance = this; }
  void Start() override;
  void Update() override;

  void TestAiming();
  void FollowFinger();
  void Cast();
  void GeneratePoints();
  void GeneratePositionsPoints();
  void MarkLanding();
  void HidePoints();
  int GetAimPoints() const;

  std::vector<Ref<LinePoint>> pointers;
  std::vector<Ref<LinePoint>> pointers2;
  Color col;
  Vec2 lastMousePos;
  bool isFirstTimeAiming = true;
  bool shown_ = true;
};

}  // namespace glimtor
