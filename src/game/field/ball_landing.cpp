// A shot touches the field, stops and takes a cell.

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/lock_level_rounded.h"
#include "game/field/special_kinds.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kColorBallRadius = 1;
constexpr float kSameColorCheckDelay = 0.3f;

}  // namespace

// A contact counts while the shot is in flight with its target set and nothing has held it yet.
// `collided` is set by the first thing that holds the shot, so touching two balls at once still
// lands it once.
void ball::OnCollisionEnter(Collider& collider) {
  if (!launched || !setTarget || collided) return;
  const Node other = collider.Self();
  const Ref<ball> struck = other->Find<ball>();
  // A mushroom returns before `collided` is set, so the shot flies on and can still land
  // elsewhere.
  if (struck && struck->TagHas(tag::family::kMushroom)) {
    other->Children().front()->Get<Animator>()->Play("ObstacleIdle");
    return PlaySound(sfx::comboJump);
  }
  // A popped ball has lost `isHittable` in `LeaveField` and no longer stops a shot. The top border
  // holds one only outside the round mode.
  const bool holdsShot =
      struck ? struck->isHittable : other->Name() == "TopBorder" && !IsRoundMode(LevelData::mode);
  if (!holdsShot) return;

  collided = true;
  // Stays empty after a border hit; `StartCollideCor` then starts the match from the shot itself.
  if (struck) touched_ = other;
  if (other->Tag() == "black_hole") {
    scoreCounterDestroySingle += mainscript::Instance->specialBallScore;
    mainscript::Instance->CalculateScore(scoreCounterDestroySingle, Position());
    Run(BlackHoleCoruotine(other));
  } else if (colorBall && IsCentreTag(other->Tag())) {
    LoseColorBall();
  } else {
    Run(StartCollideCor());
  }
}

void ball::LoseColorBall() {
  mainscript& level = *mainscript::Instance;
  setTarget = false;
  level.SetIsReadyToThrow(true);
  level.Run(level.destroyAloneBall(false));
  Self()->Destroy();
}

Task ball::StartCollideCor() {
  co_await StopBallCor(true);
  // Without a cell there is nothing to match from.
  if (!mesh) co_return;
  if (touched_) SetOffTouchedBall(touched_);
  checkNearestColor(touched_ ? touched_ : Node(Self()));
}

Task ball::StopBallCor(bool pulltoMesh, bool blackHole) {
  // The exchange lets the first caller through; a second call ends here without a second landing.
  if (std::exchange(stopBall, true)) co_return;
  launched = true;
  setTarget = false;
  target = {};
  Self()->Get<RigidBody>()->velocity = {};
  if (colorBall && !blackHole) co_await BurstColorBall();
  mainscript::Instance->newBall = {};
  if (pulltoMesh) co_await pullToMesh();
}

Task ball::BurstColorBall() {
  if (const Node sparkle = Self()->FindChild("Colorball_Start(Clone)")) sparkle->Destroy();
  sprite->SetEnabled(false);
  Instantiate("Particles/Colorball_Destroy", {.position = Position()});
  co_await DestroyAround(kColorBallRadius);
}

Task ball::pullToMesh() {
  creatorBall& creator = *creatorBall::Instance;
  const std::optional<hex::Cell> found = creator.LandingCell(Position(), touched_);
  if (!found) co_return EndLostShot();

  // The ball is put under `Meshes` before `Settle`, which copies the cell's local position and so
  // needs both in the same frame.
  creatorBall::Seat(Self(), creator.GrowTo(*found));
  if (IsRoundMode(LevelData::mode)) LockLevelRounded::Instance->Rotate(Position());
  Self()->SetParent(creator.Meshes);
  Self()->Get<RigidBody>()->Remove();
  Self()->SetDrawShift({});
  co_await NextPhysicsStep{};
  Settle();
  co_await NextPhysicsStep{};

  mainscript& level = *mainscript::Instance;
  level.connectNearBallsGlobal();
  // The wave treats the balls in this table as visited, so one left over from the last landing
  // would not shudder.
  level.animTable.clear();
  PlayHitAnim(Position(), level.animTable);
}

void ball::Settle() {
  Self()->SetLocalPosition(mesh->LocalPosition());
  // `BallsWithin` asks for this layer, so until now the landed ball is invisible to matching,
  // links and the wave.
  Self()->SetLayer(layer::kBall);
  newBall = false;
  SetEnabled(false);
  mainscript::Instance->checkBall = Self();
  PlaySound(sfx::bubbleSingle);
  After(kSameColorCheckDelay, &ball::CheckSameColor);
}

}  // namespace glimtor
