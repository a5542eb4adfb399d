/*
 * Moves a node along a bent path, frame by frame, as a coroutine. Both ends are kept in the
 * parent's local space and mapped to the world anew at each step, so a parent that moves carries
 * the whole path along.
 */
#include "game/common/flight.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"

namespace glimtor {
namespace {

constexpr float kDipSeconds = 0.2f;

Affine SpaceOf(Node traveller) { return traveller->Parent() ? traveller->Parent()->ToWorld() : Affine{}; }

}  // namespace

Task Fly(Node traveller, Flight flight) {
  const Vec2 start = traveller->LocalPosition();
  const Vec2 end = SpaceOf(traveller).InversePoint(flight.to);
  const Vec2 firstScale = traveller->LocalScale();
  const float firstRotation = traveller->LocalRotation();
  // The move across may finish early: with 0.5 seconds and a share of 0.6, x arrives after 0.3
  // seconds while y goes on rising.
  const Curve across{{0, 0}, {flight.seconds * flight.across, 1}};
  const Curve rise{{flight.dip > 0 ? kDipSeconds : 0, 0}, {flight.seconds, 1}};
  const Curve sink{{0, 0}, {kDipSeconds, flight.dip}, {flight.seconds, 0}};

  const auto step = [&](float progress) {
    const float time = progress * flight.seconds;
    const Affine space = SpaceOf(traveller);
    const Vec2 from = space.Point(start);
    const Vec2 way = (flight.target ? flight.target->Position() : space.Point(end)) - from;
    traveller->SetPosition(from + Vec2{way.x * across.At(time), way.y * rise.At(time) - sink.At(time)});
    const float share = Eased(Ease::kSmooth, progress);
    if (flight.scale) traveller->SetLocalScale(Lerp(firstScale, *flight.scale, share));
    if (flight.rotation) traveller->SetLocalRotation(Lerp(firstRotation, *flight.rotation, share));
  };
  // Without time no step runs, so position, scale and rotation stay as they were, but `destroys`
  // still applies.
  if (flight.seconds > 0) co_await Animate(flight.seconds, Ease::kLinear, step);
  if (flight.destroys) traveller->Destroy();
}

}  // namespace glimtor
