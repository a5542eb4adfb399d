/*
 * Works out bounds, overlaps and sweeps for rounded boxes, a circle being one whose `half` is
 * zero. A sweep becomes a ray: the moving circle's radius is added to the shape's, and a point
 * travels against the grown shape. Boxes are solved in their own frame, centred and with `axis`
 * along x, and the normal is turned back afterwards. Directions and axes must be unit vectors, as
 * lengths are read straight from dot products.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace engine {
namespace {

// With axis (0, 1), the vector (0, 2) becomes (2, 0), and `OutOfFrame` turns it back.
Vec2 IntoFrame(Vec2 v, Vec2 axis) { return {Dot(v, axis), Cross(axis, v)}; }
Vec2 OutOfFrame(Vec2 v, Vec2 axis) { return axis * v.x + Vec2{-axis.y, axis.x} * v.y; }

/// From the nearest point of the box to `point`.
Vec2 Beyond(Vec2 point, Vec2 half) {
  // Zero for a point inside the box, since clamping then changes nothing.
  return point - Vec2{std::clamp(point.x, -half.x, half.x), std::clamp(point.y, -half.y, half.y)};
}

std::optional<Touchdown> RayAtCircle(Vec2 origin, Vec2 direction, float radius) {
  // `along` is the way to the point nearest the centre, `aside` how far off the centre the ray
  // passes. From (-10, 3) along (1, 0) with radius 5 they are 10 and 3, so the touch comes at 10 -
  // 4 = 6. A ray that just grazes the circle misses.
  const float along = -Dot(origin, direction);
  const float aside = Cross(direction, origin);
  if (along <= 0 || std::abs(aside) >= radius) return {};
  // A start inside the circle would give a negative distance; it touches at 0 instead.
  const float distance = std::max(0.f, along - std::sqrt(radius * radius - aside * aside));
  return Touchdown{distance, Normalized(origin + direction * distance)};
}

/// The face lies `depth` along `normal` and reaches `halfLength` to each side.
std::optional<Touchdown> RayAtFace(Vec2 origin, Vec2 direction, Vec2 normal, float depth, float halfLength) {
  const float closing = -Dot(direction, normal);
  if (closing <= 0) return {};
  const float distance = (Dot(origin, normal) - depth) / closing;
  if (distance < 0 || std::abs(Cross(normal, origin + direction * distance)) > halfLength) return {};
  return Touchdown{distance, normal};
}

std::optional<Touchdown> RayAtRoundedBox(Vec2 origin, Vec2 direction, Vec2 half, float radius) {
  const Vec2 gap = Beyond(origin, half);
  if (Length(gap) <= radius) {
    // `gap` points away from the box, so a product of zero or more means the circle is not heading
    // in.
    if (Dot(gap, direction) >= 0) return {};
    return Touchdown{0, Normalized(gap)};
  }
  std::optional<Touchdown> first;
  const auto consider = [&first](std::optional<Touchdown> touch) {
    if (touch && (!first || touch->distance < first->distance)) first = touch;
  };
  // The outline of the grown box is four faces pushed out by `radius` and a circle at each corner.
  // Faces keep their old half length, leaving the rounded parts to the circles; the nearest touch
  // of all is the answer.
  for (const float side : {-1.f, 1.f}) {
    consider(RayAtFace(origin, direction, {side, 0}, half.x + radius, half.y));
    consider(RayAtFace(origin, direction, {0, side}, half.y + radius, half.x));
    consider(RayAtCircle(origin - Vec2{side * half.x, half.y}, direction, radius));
    consider(RayAtCircle(origin - Vec2{side * half.x, -half.y}, direction, radius));
  }
  return first;
}

}  // namespace

Rect Shape::Bounds() const {
  // A quarter turn, axis (0, 1), swaps the extents: half (2, 1) reaches 1 across and 2 up, plus
  // the radius.
  const Vec2 reach{std::abs(axis.x) * half.x + std::abs(axis.y) * half.y + radius,
                   std::abs(axis.y) * half.x + std::abs(axis.x) * half.y + radius};
  return {centre - reach, centre + reach};
}

bool Shape::OverlapsCircle(Vec2 point, float circleRadius) const {
  const Vec2 gap = Beyond(IntoFrame(point - centre, axis), half);
  // Compares squares to save a root; shapes that just touch count as overlapping.
  return Dot(gap, gap) <= (radius + circleRadius) * (radius + circleRadius);
}

std::optional<Touchdown> SweepCircle(Vec2 origin, float radius, Vec2 direction, const Shape& shape) {
  if (shape.half == Vec2{}) return RayAtCircle(origin - shape.centre, direction, radius + shape.radius);
  auto touch = RayAtRoundedBox(IntoFrame(origin - shape.centre, shape.axis), IntoFrame(direction, shape.axis),
                               shape.half, radius + shape.radius);
  if (touch) touch->normal = OutOfFrame(touch->normal, shape.axis);
  return touch;
}

}  // namespace engine
