#pragma once

#include "game/common/common.h"

namespace glimtor {

struct GoalFlight {
  float seconds = 0.8f;
  /// Multiplies the traveller's scale by the end.
  float endScale = 1;
};

/// The icon beside the goal count.
Node GoalIcon();

/// Dips, then rises to `destination`, wherever the camera takes that meanwhile. Removes the traveller.
Task FlyToGoal(Node traveller, Node destination, GoalFlight flight = {});

}  // namespace glimtor
