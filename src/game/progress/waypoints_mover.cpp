/*
 * Walks an object from one waypoint to another, a piece at a time, along straight lines or a
 * spline, then calls onFinished.
 */
#include "game/progress/waypoints_mover.h"

#include <algorithm>

#include "engine/animation/tween.h"

namespace glimtor {

Vec2 SplineCurve::At(float t) const {
  const auto& [p0, p1, p2, p3] = points;
  // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring pieces join without a jump.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (t * t) +
          (p1 * 3 - p0 - p2 * 3 + p3) * (t * t * t)) /
         2;
}

void WaypointsMover::Move(Node from, Node to, Action onFinished) {
  const auto indexOf = [this](Node point) {
    return static_cast<int>(std::ranges::find(Path.Waypoints, point) - Path.Waypoints.begin());
  };
  if (!walk_.IsRunning()) walk_ = Run(Walk(indexOf(from), indexOf(to), std::move(onFinished)));
}

Vec2 WaypointsMover::Waypoint(int index) const {
  // An index past either end repeats the end point, which gives the first and last pieces their
  // outer neighbours.
  return Path.Waypoints[std::clamp(index, 0, static_cast<int>(Path.Waypoints.size()) - 1)]->Position();
}

Task WaypointsMover::Walk(int from, int to, Action onFinished) {
  const int step = to > from ? 1 : -1;
  Self()->SetPosition(Waypoint(from));
  for (int at = from; at != to; at += step) {
    const SplineCurve piece{
        {Waypoint(at - step), Waypoint(at), Waypoint(at + step), Waypoint(at + 2 * step)}};
    // The time comes from the straight distance even on a curve: 6 units at speed 2 take 3
    // seconds.
    co_await Animate(Distance(piece.points[1], piece.points[2]) / Speed, Ease::kLinear, [&](float t) {
      Self()->SetPosition(Path.IsCurved ? piece.At(t) : Lerp(piece.points[1], piece.points[2], t));
    });
  }
  onFinished();
}

}  // namespace glimtor
