// The fire ball, which flies on through all that it burns.

#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"
#include "game/field/special_kinds.h"
#include "game/level/mainscript.h"
#include "game/ui/booster_buttons.h"

namespace glimtor {
namespace {

/// After meeting a border it flies on for this long, so that it is seen to leave.
constexpr float kBurnOutSeconds = 0.5f;

}  // namespace

void ball::Burn(Node other) {
  if (other->Tag() == tag::kBorder) return EndFireBall(kBurnOutSeconds);
  const Ref<ball> burnt = other->Find<ball>();
  if (!burnt) return;
  // Centre pieces and obstacles stop the fire ball at once, without the delay that a border gives.
  if (IsCentreTag(burnt->Tag()) || IsObstacleTag(burnt->Tag())) return EndFireBall();
  if (!burnt->isHittable) return;
  if (burnt->giantBall) return BurnGiantBall(burnt->giantBall);
  // The change in shots is applied here because the burnt ball does not go through
  // `SetOffTouchedBall`, which does this for a landed shot.
  if (const ShotsKind* kind = ShotsKindOf(burnt->Tag())) LevelData::AddShots(kind->shots);
  DestroySingle(other);
}

void ball::BurnGiantBall(Node giant) {
  const Ref<ball> chick = giant->Get<ball>();
  // The fire ball can meet several parts of one giant ball; a chick that is already flying is not
  // sent again.
  if (!chick->flying) mainscript::Instance->Run(mainscript::Instance->FlyToTarget(giant));
  // Walks over a copy, so that pops which change the list cannot upset the loop.
  for (const Node& part : std::vector(chick->giantBallNeighbours)) {
    if (part && part->Get<ball>()->isHittable) DestroySingle(part);
  }
}

void ball::EndFireBallAtTop() {
  mainscript& level = *mainscript::Instance;
  level.CalculateScore(level.specialBallScore, Position());
  level.checkBall = Self();
  EndFireBall();
}

void ball::EndFireBall(float removalDelay) {
  mainscript& level = *mainscript::Instance;
  // With a delay both flags stay set, so the ball goes on flying and burning until it is removed.
  if (removalDelay == 0) setTarget = launched = false;
  RestoreBoosterButtons();
  level.SetIsReadyToThrow(true);
  level.Run(level.CenterTargetControl());
  level.Run(level.destroyAloneBall(false));
  Self()->Destroy(removalDelay);
}

}  // namespace glimtor
