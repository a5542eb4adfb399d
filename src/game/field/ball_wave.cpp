// The shudder that a landing sends through the field. It is only for the eye: rules ask for `RestPosition`.

#include "game/field/ball.h"
#include "game/field/node_list.h"

namespace glimtor {
namespace {

constexpr float kWaveReach = 0.5f;
constexpr std::size_t kMostInWave = 50;
constexpr float kBaseForce = 0.15f;
constexpr float kPushPerForce = 0.1f;
constexpr float kSpeedPerForce = 5;

}  // namespace

Vec2 ball::RestPosition() const {
  const Node holder = Self()->Parent();
  // During a shudder the stored place is read through the parent as it is now, so it stays right
  // when the field moves or turns.
  return animStarted && holder ? holder->ToWorld().Point(waveRest_) : Position();
}

void ball::PlayHitAnim(Vec2 newBallPos, std::vector<Node>& animTable) {
  AddOnce(animTable, Self());
  for (const Node object : BallsWithin(kWaveReach)) {
    // `animTable` is both the visited list and the limit: at 50 balls the wave stops spreading.
    if (animTable.size() >= kMostInWave) return;
    if (!findInArray(animTable, object)) object->Get<ball>()->PlayHitAnimCorStart(newBallPos, animTable);
  }
}

void ball::PlayHitAnimCorStart(Vec2 newBallPos, std::vector<Node>& animTable) {
  if (animStarted) return;
  // The centre ball keeps still but passes the wave on.
  if (!Is(BallColor::centerball)) Run(PlayHitAnimCor(newBallPos));
  PlayHitAnim(newBallPos, animTable);
}

Task ball::PlayHitAnimCor(Vec2 newBallPos) {
  const Node holder = Self()->Parent();
  if (!holder) co_return;
  waveRest_ = Self()->LocalPosition();
  const Vec2 away = waveRest_ - holder->ToWorld().InversePoint(newBallPos);
  // Leaves out the landed ball itself, and with it a division by a length of 0 below.
  if (Length(away) < kRadius) co_return;

  animStarted = true;
  // Nearer balls move further and faster. At distance 1 the force is 1.15, the push 0.115 and the
  // whole swing takes about 0.35 s; at distance 4 it is 0.4, 0.04 and 1 s.
  const float force = kBaseForce + 1 / Length(away);
  const Vec2 push = Normalized(away) * (force * kPushPerForce);
  co_await NextPhysicsStep{};
  // Out until 1, and back until 2.
  for (float progress = 0; progress < 2 && !falling; progress += DeltaTime() * force * kSpeedPerForce) {
    Self()->SetLocalPosition(waveRest_ + push * (1 - std::abs(1 - progress)));
    co_await NextFrame{};
  }
  // A falling ball must not be pulled back to its old place.
  if (!falling) Self()->SetLocalPosition(waveRest_);
  animStarted = false;
}

}  // namespace glimtor
