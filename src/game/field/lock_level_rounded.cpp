/*
 * Turns the cluster in the way its mode asks for: easing to the angle that Rotate set, turning
 * steadily, or swinging to and fro. Each of these goes through TurnBy, which also sets the balls
 * upright again.
 */
#include "game/field/lock_level_rounded.h"

#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/creator_ball.h"
#include "game/field/level_status.h"
#include "game/field/special_kinds.h"

namespace glimtor {
namespace {

constexpr float kSwingReach = 15;
/// Closer than this to its new angle, in degrees, the cluster is at rest.
constexpr float kAtRest = 0.15f;

float AngleBetween(Vec2 a, Vec2 b) { return Degrees(std::abs(std::atan2(Cross(a, b), Dot(a, b)))); }

}  // namespace

void LockLevelRounded::Wake() {
  Instance = this;
  if (LevelData::mode == ModeGame::Chameleon) Self()->SetRotation(kUpsideDown);
}

void LockLevelRounded::Rotate(Vec2 ballPos) {
  const Vec2 centre = Self()->Position();
  const Vec2 catapult = Require("Main Camera/boxCatapult")->Position();
  // A shot heading straight for the centre gives 0 and a glancing one more. The angle has no sign,
  // so the side that was hit decides the direction.
  const float turn = AngleBetween(catapult - ballPos, ballPos - centre) / kreakSpeed;
  newRot = Self()->Rotation() + (centre.x < ballPos.x ? turn : -turn);
  PlaySound(sfx::creak);
}

bool LockLevelRounded::IsEasing() const {
  return LevelData::mode == ModeGame::Rounded && std::abs(newRot - Self()->Rotation()) > kAtRest &&
         GamePlay::GameStatus() != GameState::Win;
}

void LockLevelRounded::Update() {
  // A share of what is left: 10 degrees at 0.02 seconds turn it by 0.2. The steps shrink without
  // quite arriving, hence kAtRest.
  if (IsEasing()) TurnBy((newRot - Self()->Rotation()) * DeltaTime());
  if (!IsInPlay()) return;
  if (LevelData::mode == ModeGame::Cage) TurnBy(turnSpeed * DeltaTime());
  if (LevelData::mode == ModeGame::Chameleon) SwingOn();
}

void LockLevelRounded::SwingOn() {
  const float lean = Self()->Rotation() - kUpsideDown;
  // The sign follows the side. Merely flipping it would send the cluster outwards again if it were
  // still past the reach a frame later.
  if (std::abs(lean) >= kSwingReach) Swing = lean > 0 ? -SwingBase : SwingBase;
  TurnBy(2 * Swing * DeltaTime());
}

// The balls stay upright and lit from the top left, but for those whose direction matters.
void LockLevelRounded::TurnBy(float degrees) {
  Self()->SetRotation(Self()->Rotation() + degrees);
  const Node balls = creatorBall::Instance->Meshes;
  // With Meshes at 30 degrees, a ball gets a local -30.
  const float upright = -balls->Rotation();
  for (const Node& object : balls->Children()) {
    const std::string& kind = object->Tag();
    if (!LineKindOf(kind) && !kind.starts_with(tag::family::kMushroom)) object->SetLocalRotation(upright);
  }
}

}  // namespace glimtor
