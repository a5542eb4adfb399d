// Whether a ball still hangs, and its fall when it does not.

#include "engine/physics/rigid_body.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kTopRowDepth = 0.5f;
constexpr float kLongestLink = 1;
constexpr float kLeastGravity = 1.4f;
constexpr float kMostGravity = 1.7f;
constexpr int kHardestPushLeft = -2;
constexpr int kHardestPushRight = 1;
constexpr float kFallingRadius = 0.3f;

}  // namespace

bool ball::IsAnchor() const {
  const ModeGame mode = LevelData::mode;
  if (IsPinned() || (IsRoundMode(mode) && Is(CentrePieceOf(mode)))) return true;
  // Measured from the rest position, so that the impact wave cannot shake a ball loose. With the
  // border at 5, a ball at 4.6 is 0.4 deep and hangs, while one at 4.4 is 0.6 deep and needs a
  // link.
  const float depth = mainscript::Instance->TopBorder->Position().y - RestPosition().y;
  return mode != ModeGame::Rounded && depth <= kTopRowDepth;
}

// Searches depth first through the linked balls until one is an anchor or is known to hang. In a
// chain A, B, C with C at the top, all three move to `controlArray` and `visited` ends empty.
// Without an anchor the result is false and `visited` keeps the group.
bool ball::checkNearestBallList(std::vector<Node>& visited) {
  // Whatever an earlier search of this pass has seen either hangs or has left the field.
  const bool isKnownToHang = controlToFall;
  controlToFall = true;
  if (isKnownToHang || IsAnchor()) {
    std::vector<Node>& hanging = mainscript::Instance->controlArray;
    visited.push_back(Self());
    // Hanging balls lose this mark so that a later search can step onto them and stop there at
    // once.
    for (const Node object : visited) object->Get<ball>()->checkedToFall = false;
    hanging.insert(hanging.end(), visited.begin(), visited.end());
    visited.clear();
    return true;
  }

  visited.push_back(Self());
  checkedToFall = true;
  for (const Node object : nearBalls) {
    if (!object || object->Layer() != layer::kBall) continue;
    ball& other = *object->Get<ball>();
    // Balls already met in this search have `controlToFall` set as well. Skipping them by
    // `checkedToFall` keeps the group from counting itself as proof that it hangs.
    if (other.checkedToFall || Distance(RestPosition(), other.RestPosition()) > kLongestLink) continue;
    if (other.checkNearestBallList(visited)) return true;
  }
  return false;
}

void ball::StartFall() {
  // The order matters: a destroyed ball, or one whose effect was triggered and has started,
  // vanishes here, before the next test would leave it alone.
  if (destroyed || (effectStarted_ && isTriggeredSpecialDestroy)) return Vanish();
  // One that is still popping or going off removes itself.
  if (exploding || effectStarted_) return;
  LeaveField();
  SetEnabled(false);
  // Also tells `SplashDestroy` that this ball is no longer the shot in flight.
  setTarget = false;
  falling = true;
  ClaimTopCell();
  if (isTarget && !flying && CountsGoalItems(LevelData::mode)) Run(FlyToTarget());

  Self()->SetParent(nullptr);
  Self()->SetLayer(layer::kFallingBall);
  if (Tag() != tag::kWinBall) Self()->SetTag(tag::kBall);
  BecomeLooseBody();
}

void ball::BecomeLooseBody() {
  Ref<RigidBody> body = Self()->Find<RigidBody>();
  if (!body) body = Self()->Add<RigidBody>();
  body->continuous = false;
  body->gravityScale = Random().Between(kLeastGravity, kMostGravity);
  // Added to the present speed, so a ball that was already moving keeps its momentum.
  body->velocity.x += static_cast<float>(Random().Between(kHardestPushLeft, kHardestPushRight));

  box->SetEnabled(false);
  circle->SetEnabled(true);
  circle->SetTrigger(false);
  circle->SetRadius(kFallingRadius);
  circle->SetMaterial(bounceFallMaterial);
}

void ball::SplashDestroy() {
  // `CanBeShot` refuses every shot while the level's `newBall` is set, so a shot that ends here
  // must clear it.
  if (setTarget) mainscript::Instance->newBall = nullptr;
  Self()->Destroy();
}

}  // namespace glimtor
