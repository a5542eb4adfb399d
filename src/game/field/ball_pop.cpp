// Popping one ball, and counting the goal that it may have been.

#include "engine/render/particle_system.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/level_data.h"
#include "game/field/node_list.h"
#include "game/field/object_pooling.h"
#include "game/field/special_kinds.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/level/target_star.h"

namespace glimtor {
namespace {

constexpr float kGrowSeconds = 0.1f;
constexpr float kGrownScale = 1.2f;
constexpr float kIceEffectSeconds = 1;
constexpr float kWoodEffectSeconds = 0.5f;
constexpr float kGoalCameraHold = 3 * mainscript::cameraWaitTimeBase;

void ShowShotsChange(const ShotsKind& kind, Vec2 position) {
  Instantiate(kind.marker, {.position = position});
  const Node glow =
      Require(kind.shots > 0 ? "CanvasMoves/Moves/PlusglowBack" : "CanvasMoves/Moves/MinusGlow");
  glow->FindInChildren<ParticleSystem>()->Play();
}

}  // namespace

// Called on the ball that causes the pop, which may be `popped` itself. The victim leaves its cell
// first, so that the check for loose balls below sees the gap.
void ball::DestroySingle(Node popped) {
  mainscript& level = *mainscript::Instance;
  level.isExplosionHappened = true;
  level.bounceCounter = 0;
  if (!fireBall) TriggerCameraMovement();

  ball& victim = *popped->Get<ball>();
  // Centre pieces and falling balls stay as they are, though the explosion has been noted and the
  // bounce count reset by now.
  if (IsCentreTag(victim.Tag()) || victim.falling) return;
  victim.LeaveField();
  CheckAndSetSpecial(popped);
  scoreCounterDestroySingle = 0;

  // Read before the branches, because the victim may be destroyed by the time the last line needs
  // it.
  const bool countsAsPopped = !victim.fireBall && !victim.specialObject;
  if (victim.fireBall) {
    popped->Destroy();
  } else if (victim.specialObject) {
    PopSpecial(victim);
    CheckNearCloud();
  } else {
    PopPlain(victim);
  }
  level.Run(level.CenterTargetControl());
  // After a plain pop no check is started here. For the others it is skipped while a pass is
  // already running.
  if (!countsAsPopped && !level.destroyAloneBallRunning) level.checkAloneBalls();
}

void ball::PopPlain(ball& victim) {
  mainscript& level = *mainscript::Instance;
  const Placement there{.position = victim.Position()};
  scoreCounterDestroySingle = level.explodingBallScore;
  if (victim.Is(BallColor::ice)) {
    scoreCounterDestroySingle = level.specialBallScore;
    victim.CheckNearCloud();
    ShowEffect("Particles/Ice_Destroy", there, kIceEffectSeconds);
  } else if (victim.Is(BallColor::wood)) {
    // `Crack` turns the tag to `wood2`, so `scoresInPlace` holds for this ball as well, but the 0
    // keeps it from paying twice.
    scoreCounterDestroySingle = 0;  // The crack has paid.
    victim.Crack();
  } else if (victim.Is(BallColor::wood2) && GamePlay::IsPlaying()) {
    scoreCounterDestroySingle = level.specialBallScore;
    ShowEffect("Particles/Wood_Destroy2", there, kWoodEffectSeconds);
  }
  const bool scoresInPlace = victim.Is(BallColor::ice) || victim.Is(BallColor::wood2);
  if (scoreCounterDestroySingle > 0) {
    // Ice and cracked wood show their points where they stood, other balls at the ball that caused
    // the pop.
    level.CalculateScore(scoreCounterDestroySingle, scoresInPlace ? victim.Position() : Position());
  }
  victim.Run(victim.explode());
}

void ball::PopSpecial(ball& victim) {
  mainscript& level = *mainscript::Instance;
  // Shows the marker and pays the points only. `Touch` adds the shots itself before it calls
  // `DestroySingle`, so adding them here would count them twice.
  if (const ShotsKind* kind = ShotsKindOf(victim.Tag())) {
    ShowShotsChange(*kind, Position());
    scoreCounterDestroySingle = level.specialBallScore;
    level.CalculateScore(scoreCounterDestroySingle, victim.Position());
    victim.Run(victim.explode());
    return;
  }
  if (victim.Is(BallColor::Bomb)) LogError("LAVA BALL'A TEMAS 2");
  level.ListSpecialBall(victim.Self());
  victim.SetOff();
}

void ball::Crack() {
  Self()->Get<ColorBallScript>()->ChangeWood();
  // With the new tag the next touch takes the `wood2` path and pops the ball instead of cracking
  // it again.
  Self()->SetTag(NameOf(BallColor::wood2));
  ShowEffect("Particles/Wood_Destroy1", {.position = Position()}, kWoodEffectSeconds);
}

void ball::growUp() { Run(explode()); }

// Swells the ball, bursts it and collects its goal. A priority ball goes through the show but
// returns before it is hidden or destroyed.
Task ball::explode() {
  mainscript& level = *mainscript::Instance;
  if (!fireBall) {
    level.StartCameraTimer();
    TriggerCameraMovement();
  }
  std::erase(level.toBeDestroyedList, Node(Self()));
  if (!IsPriority()) {
    exploding = true;
    LeaveField();
  }

  const Vec2 scale = Self()->LocalScale();
  // From 1 to 1.2 in 0.1 s, so halfway, at 0.05 s, the scale is 1.1. A pause cuts the growth short
  // and the pop goes on.
  for (float age = 0; age < kGrowSeconds && !isPaused; age += DeltaTime()) {
    Self()->SetLocalScale(scale * Lerp(1, kGrownScale, age / kGrowSeconds));
    co_await NextFrame{};
  }

  Burst();
  CheckNearCloud();
  CollectTopGoal();
  if (IsPriority()) co_return;
  SetDestroyed(true);
  Self()->SetOpacity(0);
  // A ball on the popped list is only hidden here, since the list still refers to it; one that is
  // not listed removes itself.
  if (!findInArray(mainscript::Instance->destroyedBallList, Self())) Self()->Destroy();
}

void ball::Burst() const {
  const Node burst =
      _ObjectPooling::Instance->BallExplParticleFunction(Position(), ParticleType::ballExplParticle);
  // The colour comes from the tag, so a ball must burst before it is given another.
  burst->Get<ObjectPoolingElement>()->Tint(ColorInTag(Tag()));
  PlaySound(sfx::combo[1]);
}

void ball::LeaveField() {
  // `DestroySingle` and `explode` both come through here for one ball. The second time it is off
  // the ball layer, so the field is not marked changed again.
  if (Self()->Layer() == layer::kBall) mainscript::Instance->fieldChanged = true;
  Self()->SetLayer(layer::kDefault);
  isHittable = false;
  LeaveCell();
}

void ball::Vanish() {
  LeaveField();
  CollectTopGoal();
  Self()->Destroy();
}

// True once for a ball, and only in the vertical mode. `explode` and `Vanish` both ask, and the
// first to do so collects the goal.
bool ball::ClaimTopCell() {
  if (LevelData::mode != ModeGame::Vertical || !isTarget || onceAddTarget) return false;
  onceAddTarget = true;
  TargetStar::Award(mesh);
  return true;
}

void ball::CollectTopGoal() {
  if (!ClaimTopCell()) return;
  mainscript& level = *mainscript::Instance;
  level.CalculateScore(level.gameModeScore, Position());
  level.Run(level.RatFlyToBox(Self()));
}

Task ball::FlyToTarget() {
  mainscript& level = *mainscript::Instance;
  level.StartCameraTimer(kGoalCameraHold);
  TriggerCameraMovement();
  // Run by the level and not by the ball, so the flight does not hang on this ball's own tasks.
  level.Run(level.FlyToTarget(Self()));
  co_return;
}

}  // namespace glimtor
