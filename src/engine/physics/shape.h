#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A box with rounded corners, in the world. A circle has no `half`, a box no `radius`.
struct Shape {
  Vec2 centre;
  Vec2 half;
  float radius = 0;
  Vec2 axis{1, 0};

  Rect Bounds() const;
  bool OverlapsCircle(Vec2 point, float circleRadius) const;
};

struct Touchdown {
  float distance;
  Vec2 normal;
};

/// Where a circle moving along the unit vector `direction` first touches the shape. One that already
/// overlaps it touches at once when it is heading further in, and never when it is on its way out.
std::optional<Touchdown> SweepCircle(Vec2 origin, float radius, Vec2 direction, const Shape& shape);

}  // namespace engine
