#pragma once

#include <array>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

struct Path {
  std::vector<Node> Waypoints;
  bool IsCurved = false;
};

/// The uniform Catmull-Rom spline between the middle two of four points.
struct SplineCurve {
  std::array<Vec2, 4> points;

  Vec2 At(float t) const;
};

/// Walks its object along a path of level buttons.
class WaypointsMover final : public Behaviour {
 public:
  /// Both are waypoints of the path. Ignored while a walk is under way.
  void Move(Node from, Node to, Action onFinished);

  glimtor::Path Path;
  /// World units a second.
  float Speed = 1;

 private:
  Task Walk(int from, int to, Action onFinished);
  Vec2 Waypoint(int index) const;

  TaskHandle walk_;
};

}  // namespace glimtor
