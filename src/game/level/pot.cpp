/*
 * A ball that enters the trigger is first tested by `IsCaught`, then priced, destroyed and
 * celebrated with sound, particles and a score popup. The price is stored in `score` before the
 * splash, because the popup reads it from there. Listeners of `onSplash` hear of it last.
 */
#include "game/level/pot.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/object_pooling.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kMostSounds = 3;
constexpr double kSoundWindow = 0.2;

bool IsCaught(const ball& falling) {
  if (falling.isTarget || falling.potTrigger) return false;
  // A bonus ball on its way up passes through; it is caught as it comes down.
  if (falling.Tag() == tag::kWinBall) return falling.Self()->Get<RigidBody>()->velocity.y < 0;
  if (GamePlay::Instance->winStarted && falling.Self()->Layer() == layer::kFallingBall) return true;
  return !falling.newBall && !falling.specialToBeDestroyed && !falling.destroyed;
}

}  // namespace

void Pot::Start() { SetScore(mainscript::Instance->fallingBallScore); }

void Pot::SetScore(int points) {
  score = points;
  label->SetText(points);
}

void Pot::OnTriggerEnter(Collider& other) {
  const Ref<ball> falling = other.Self()->Find<ball>();
  if (!falling || !IsCaught(*falling)) return;
  SetScore(falling->winBall ? mainscript::Instance->winBallScore : mainscript::Instance->fallingBallScore);
  // `IsCaught` refuses a ball with this mark, so one ball is not paid for twice.
  falling->potTrigger = true;
  falling->SplashDestroy();
  other.SetEnabled(false);
  PlaySplash(falling->Position());
  onSplash.Raise(falling->winBall);
}

void Pot::OnTriggerExit(Collider& other) {
  if (other.Self()->Tag() == tag::kWinBall) other.Self()->SetTag(tag::kBall);
}

void Pot::PlaySplash(Vec2 position) {
  const Ref<mainscript> level = mainscript::Instance;
  // The count lives in `mainscript`, so the pots share it. A fourth splash within 0.2 seconds is
  // silent but still counted, and its own delayed call takes it off again.
  if (++level->potSounds <= kMostSounds) PlaySound(sfx::fallPoint);
  After(kSoundWindow, [level] { --level->potSounds; });
  _ObjectPooling::Instance->BallExplParticleFunction(position, ParticleType::honeyParticle);
  level->PopupScorePots(score, Self()->Position());
}

void HotPot_fire::OnEnable() {
  // A flame shown again while burning gets a full second, not the rest of the earlier one.
  CancelDelayedCalls();
  After(1, [this] { Self()->Hide(); });
}

}  // namespace glimtor
