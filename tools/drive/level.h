#pragma once

// What can be seen of a running level, and where a shot would go. Nothing here changes the game.

#include <optional>
#include <vector>

#include "game/common/common.h"
#include "game/field/hex.h"

namespace glimtor {

struct FieldBall {
  hex::Cell cell;
  Node object;
};

/// The game scene is up and its field is built.
bool IsInLevel();
/// A release would shoot, and the field and the camera are at rest.
bool IsLevelReady();
/// The balls that sit in cells, row after row.
std::vector<FieldBall> FieldBalls();

struct ShotPath {
  /// The ball that stops the shot; empty for the top border.
  Node touched;
  hex::Cell cell;
  int rebounds = 0;
};

/// Follows a shot fired at `degrees` (90 is straight up) through the field as it is now. Nothing when
/// it would not land.
std::optional<ShotPath> TraceShot(float degrees, int mostRebounds = 12);
/// Where to lift the finger for that angle, from `kLowestAim` to 180 less that.
Vec2 AimPoint(float degrees);
inline constexpr float kLowestAim = 8;

}  // namespace glimtor
