// Setting off a special ball, and the blast.
//
// An effect starts once. Its ball is on the controller's special list from `BeginEffect`, which holds the
// launcher and all falling, to `EndEffect`; no path may skip the second.

#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"
#include "game/field/node_list.h"
#include "game/field/special_kinds.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kEffectCameraHold = 4 * mainscript::cameraWaitTimeBase;
constexpr float kBlastEffectSeconds = 0.5f;

bool IsSpecialTag(std::string_view tag) {
  return tag == NameOf(BallColor::light) || tag == NameOf(BallColor::ivy) || LineKindOf(tag) ||
         BombKindOf(tag) || ShotsKindOf(tag) || IsCentreTag(tag) || IsObstacleTag(tag);
}

// Centre pieces, obstacles and giant balls stay out of a blast's catch.
bool ResistsBlast(const ball& other) {
  return IsCentreTag(other.Tag()) || IsObstacleTag(other.Tag()) || other.TagHas(tag::family::kGiantBall);
}

}  // namespace

void ball::CheckAndSetSpecial(Node object) {
  ball& record = *object->Get<ball>();
  // In the vertical mode a target is collected through `ClaimTopCell` instead, so being one does
  // not make a ball special there.
  const bool isGoalItem = record.isTarget && LevelData::mode != ModeGame::Vertical;
  // Only ever set here, so a ball that was special once stays so even if its tag changes.
  if (isGoalItem || IsSpecialTag(record.Tag())) record.specialObject = true;
}

void ball::SetOff() {
  if (Is(BallColor::light)) {
    Run(DestroyLine());
  } else if (LineKindOf(Tag())) {
    Run(DestroyCross());
  } else if (Is(BallColor::ivy)) {
    Run(ivyFindBall());
  } else if (BombKindOf(Tag())) {
    Detonate();
  } else if (const ShotsKind* kind = ShotsKindOf(Tag())) {
    // The effect is over within this call, so the camera needs no hold. On a second call the
    // return also skips the goal flight below.
    if (!BeginEffect(0)) return;
    LevelData::AddShots(kind->shots);
    Instantiate(kind->marker, {.position = mainscript::Instance->Self()->Position()});
    EndEffect();
  } else if (IsObstacleTag(Tag())) {
    if (!BeginEffect(0)) return;
    mainscript::Instance->CalculateScore(mainscript::Instance->specialBallScore, Position());
    Burst();
    EndEffect();
  }
  if (isTarget && LevelData::mode != ModeGame::Vertical) Run(FlyToTarget());
}

bool ball::BeginEffect() { return BeginEffect(kEffectCameraHold); }

// False means that the effect has started already or the ball is falling. The caller must then
// stop without `EndEffect`, because this call has listed nothing.
bool ball::BeginEffect(float cameraHold) {
  if (effectStarted_ || falling) return false;
  effectStarted_ = true;
  specialToBeDestroyed = true;
  // From here on a shot can no longer land on the ball.
  isHittable = false;
  CheckAndSetSpecial(Self());
  if (cameraHold > 0) mainscript::Instance->StartCameraTimer(cameraHold);
  mainscript::Instance->ListSpecialBall(Self());
  return true;
}

void ball::EndEffect() {
  // A ball still on the special list stays in place with this flag set; only an unlisted one
  // removes itself.
  isTriggeredSpecialDestroy = true;
  // A win empties the list.
  if (!findInArray(mainscript::Instance->destroyedSpecialBallList, Self())) Vanish();
}

void ball::Detonate() {
  // Set by `DestroyAround`, so a bomb that is already going off does not show its effect twice.
  if (bombDestroy) return;
  const BombKind& kind = *BombKindOf(Tag());
  Self()->SetOpacity(0);
  ShowEffect(kind.effect, {.position = Position()}, kBlastEffectSeconds);
  Run(DestroyAround(kind.radius));
}

Task ball::DestroyAround(float radius) {
  if (!BeginEffect()) co_return;
  bombDestroy = true;
  co_await Seconds{kEffectDelay};

  // `BeginEffect` has marked this ball as special and due, so the loop passes it over and it
  // appears in the list once.
  std::vector<Node> caught{Self()};
  // Searched after the delay, so balls that left the field meanwhile are not caught. A special
  // ball whose own effect is running is left to end by itself.
  for (const Node object : BallsWithin(radius)) {
    const ball& other = *object->Get<ball>();
    if (!ResistsBlast(other) && !other.specialToBeDestroyed) caught.push_back(object);
  }
  mainscript& level = *mainscript::Instance;
  co_await level.Run(level.DestroyCor(Self(), std::move(caught)));
  EndEffect();
}

}  // namespace glimtor
