#pragma once

// Where things lie in the level scene, in world units, with the camera at rest.

#include "engine/core/math.h"

namespace glimtor::field {

using engine::Vec2;

inline constexpr Vec2 kLauncher{0, -3.2f};
/// From the middle to the inner face of each side wall.
inline constexpr float kHalfWidth = 3.795f;
/// The top border's lower face, when a wall has slid all the way down.
inline constexpr float kCeiling = 5.33f;

/// Row 0, column 0, in the frame of "-Meshes".
inline constexpr Vec2 kFirstCell{-3.3f, 5.8f};
/// "-Meshes" for a wall: centred, with row 0 just under the ceiling.
inline constexpr Vec2 kWallOrigin{-0.165f, -0.8f};
/// What a turning cluster turns about.
inline constexpr Vec2 kClusterCentre{0, 2.2f};
/// The chameleon's cluster hangs on a rope from this point.
inline constexpr Vec2 kSwingPoint{0, 6.5f};
inline constexpr float kRopeLength = 4.5f;

/// A cluster's ball pops below the floor, above the roof and beyond the walls.
inline constexpr float kLosingFloor = -1.8f;
inline constexpr float kLosingRoof = 4.8f;

}  // namespace glimtor::field
