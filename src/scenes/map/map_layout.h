#pragma once

// Where things lie on a map, in world units. The path snakes to the right in bends of one size, each either
// a dip or an arch, and never turns back.

#include "engine/core/math.h"

namespace glimtor::layout {

using engine::Vec2;

/// From one bend's middle to the next.
inline constexpr float kBendWidth = 3.3f;
/// A landscape ends at the bottom of a dip, where the path is level and can take a bridge.
inline constexpr int kBendsPerLandscape = 16;

/// The length of path that belongs to one bend.
float BendLength();
/// The point `distance` along the path. Bend n begins at n times `BendLength`.
Vec2 PathPoint(float distance);
/// Less than two units from the level before.
Vec2 LevelSpot(int level);

constexpr bool IsDip(int bend) { return bend % 2 == 0; }
int BendOfLevel(int level);
/// The free ground that a bend encloses: where the foot of a tree or a chest goes.
Vec2 BendYard(int bend);
/// The x of the river at which that landscape begins.
float SeamBefore(int landscape);

}  // namespace glimtor::layout
