/*
 * Holds the ball's basic state changes: giving up its cell, being marked as destroyed, turning
 * into a booster and being thrown up after a win. The flags set here steer the flight, fall and
 * pop code in the sibling sources.
 */
#include "game/field/ball.h"

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/grid.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

constexpr int kMostBugHits = 2;
constexpr int kFireBallOrder = 250;
constexpr Vec2 kFlameOffset{0, 0.1f};
constexpr float kWinPush = 1000;
constexpr float kWinRiseSeconds = 0.4f;

}  // namespace

void ball::LeaveCell() {
  if (!mesh) return;
  const Ref<Grid> cell = mesh->Get<Grid>();
  // The cell may have taken another ball since, and that ball's claim must stand.
  if (cell->busy == Node(Self())) cell->busy = {};
}

bool ball::InField() const { return Self()->Layer() == layer::kBall && !destroyed && !Self()->IsDoomed(); }

void ball::SetDestroyed(bool value) {
  destroyed = value;
  // False resets the flag alone: the collider, the sprite and the badge stay off.
  if (!value) return;
  box->SetEnabled(false);
  sprite->SetEnabled(false);
  if (badge) badge->Hide();
}

void ball::SetHitBug1(int hits) {
  if (hits <= kMostBugHits) HitBug = hits;
}

void ball::SetBoost(BoostType boostType) {
  Self()->SetTag(tag::kBall);
  if (boostType == BoostType::FireBallBoost) {
    sprite->SetSprite("balls/fire-ball");
    // The sprite is made invisible, so that only the flame below is seen. As a child of the ball,
    // the flame flies along with it.
    sprite->color = kClear;
    Instantiate("Particles/Fireball_Go2", {.parent = Self()})->SetLocalPosition(kFlameOffset);
    Self()->SetSorting({sorting::kBall, kFireBallOrder});
    fireBall = true;
  } else if (boostType == BoostType::ColorBallBoost) {
    sprite->SetSprite("balls/color-ball");
    Instantiate("Particles/Colorball_Start", {.parent = Self()});
    colorBall = true;
  }
}

void ball::ReloadBoosts() { InitScript::Instance->ReloadBoosts(); }

void ball::PushBallAFterWin() {
  // It may still be on its way into the catapult, and the boxes would wait for its arrival.
  StopTweens(Self());
  Grid::waitForAnim = false;
  Self()->SetLocalScale(1);
  Self()->SetPosition(mainscript::Instance->boxCatapult->Self()->Position());

  winBall = true;
  // `launched` is not set here, so `Update` does not apply the flight rules to a ball thrown up
  // this way.
  setTarget = true;
  target = {};
  Self()->SetTag(tag::kWinBall);
  Self()->SetLayer(layer::kFallingBall);
  circle->SetEnabled(true);
  // The small random sideways part makes the balls fan out instead of rising in one column.
  Self()->Get<RigidBody>()->AddForce({static_cast<float>(Random().Between(-20, 19)), kWinPush});
  PlaySound(sfx::ballThrow);
  // `StartFall` spares the win tag given above, so the ball can still be told apart while it
  // falls.
  After(kWinRiseSeconds, &ball::StartFall);
}

}  // namespace glimtor
