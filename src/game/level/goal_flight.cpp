#include "game/level/goal_flight.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"

namespace glimtor {
namespace {

constexpr float kDipSeconds = 0.2f;
constexpr float kDipDepth = 1;

}  // namespace

Node GoalIcon() { return InCanvas("Target/Target_Icon"); }

Task FlyToGoal(Node traveller, Node destination, GoalFlight flight) {
  const Vec2 from = traveller->Position();
  const Vec2 scale = traveller->LocalScale();
  const Curve across{{0, 0}, {flight.seconds, 1}};
  const Curve rise{{kDipSeconds, 0}, {flight.seconds, 1}};
  const Curve dip{{0, 0}, {kDipSeconds, kDipDepth}, {flight.seconds, 0}};
  co_await Animate(flight.seconds, Ease::kLinear, [&](float progress) {
    const float time = progress * flight.seconds;
    const Vec2 way = destination->Position() - from;
    traveller->SetPosition(from + Vec2{way.x * across.At(time), way.y * rise.At(time) - dip.At(time)});
    traveller->SetLocalScale(scale * Lerp(1, flight.endScale, across.At(time)));
  });
  traveller->Destroy();
}

}  // namespace glimtor
