/*
 * Passes balls from box to box until one lies in the catapult. In each frame a box without a ball
 * tries to get one, and a box whose ball has moved far enough away forgets it. A handover empties
 * the giving box in the same step, so a ball is held by one box at a time, and the emptied box
 * refills itself in a later Update. The catapult also lists the eating balls once play begins and
 * turns them open or closed when they are due.
 */
#include "engine/render/sprite_renderer.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/bouncer.h"
#include "game/field/color_ball_script.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/level_status.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kLoadedOrder = 5;
constexpr int kWaitingOrder = 4;
/// `eatBallControl` when the field has settled and the eating balls are due to turn.
constexpr int kEatBallsDue = 2;

// A won level goes on making balls for as long as shots are left.
bool MayMakeBalls() {
  return (IsInPlay() || GamePlay::GameStatus() == GameState::Win) && LevelData::limitAmount > 0;
}

}  // namespace

void Grid::Wake() {
  if (Self()->Name() != "boxCatapult") role_ = Self()->Name() == "boxFirst" ? Role::kFirst : Role::kSecond;
}

void Grid::Start() {
  if (role_ != Role::kCatapult) return;
  waitForAnim = false;
  eatBallActive = false;
  Run(ListBall());
}

void Grid::Update() {
  // The booster can also be granted after the level has begun.
  if (role_ == Role::kFirst) circle->SetActive(BoostVariables::ExtraSwitchBallsBoost || busy);
  const mainscript& level = *mainscript::Instance;
  if (level.IsCameraMoving()) return;
  // Only the catapult's list is ever filled, so the other boxes never get past this test. It
  // stands before the waitForAnim return, so a ball on its way in does not delay the turn.
  if (busy && !eatBall.empty() && mainscript::eatBallControl == kEatBallsDue) TurnEatBalls();
  if (waitForAnim) return;
  if (!busy && !level._Wait) Fill();
  // Tested again because Fill may have found no ball, and LetGo needs one.
  if (busy) LetGo();
}

void Grid::Fill() {
  if (role_ == Role::kCatapult) {
    if (boxSecond->busy && mainscript::Instance->IsReadyToThrow()) SwapBalls();
  } else if (MayMakeBalls()) {
    if (role_ == Role::kSecond) return FillSecond();
    if (BoostVariables::ExtraSwitchBallsBoost)
      busy = mainscript::Instance->createFirstBall(Self()->Position());
  }
}

void Grid::FillSecond() {
  if (!BoostVariables::ExtraSwitchBallsBoost) {
    busy = mainscript::Instance->createFirstBall(Self()->Position());
  } else if (boxFirst->busy) {
    // The ball is still far from this box when it becomes busy. LetGo ignores distance for the
    // waiting boxes under this booster, so it does not drop the ball in flight.
    busy = std::exchange(boxFirst->busy, {});
    busy->Get<bouncer>()->bounceTo(Self()->Position());
  } else {
    return;
  }
  busy->SetSortingOrder(kWaitingOrder);
  CheckAimTutorial();
  Run(ChangeBallStart());
}

void Grid::LetGo() {
  const float distance = Distance(busy->Position(), Self()->Position());
  // For the catapult distance alone would not do, as a ball bouncing in from boxSecond may start
  // further off than 1.6; setTarget has to hold too.
  const bool hasLeft = role_ == Role::kCatapult ? distance > 1.6f && busy->Get<ball>()->setTarget
                                                : !BoostVariables::ExtraSwitchBallsBoost &&
                                                      distance > (role_ == Role::kFirst ? 2 : 0.9f);
  if (hasLeft) busy = {};
}

void Grid::SwapBalls() {
  mainscript& level = *mainscript::Instance;
  level.CheckSameColor();
  busy = std::exchange(boxSecond->busy, {});
  busy->Get<bouncer>()->bounceToCatapult(Self()->Position());
  busy->SetSortingOrder(kLoadedOrder);
  level.Run(level.CheckColors());  // Its colour may have left the field while it waited.
  // A shot is paid for on loading, not on throwing, and the first ball is free: with firstBall set
  // and 20 shots, the first load leaves 20 and the second 19.
  if (!std::exchange(level.firstBall, false)) LevelData::AddShots(-1);
  level.Self()->Child("Change")->Hide();
  if (IsInPlay()) PlaySound(sfx::ballComes);
}

Task Grid::ListBall() {
  co_await Until{GamePlay::IsPlaying};
  for (const Node& object : creatorBall::Instance->Meshes->Children()) {
    const Ref<ball> listed = object->Get<ball>();
    if (listed->TagHas(tag::family::kEatBall)) eatBall.push_back(object);
    if (LevelData::mode == ModeGame::GiantBall && listed->isTarget) listed->GiantBallFindNeighbours();
  }
}

// An open one is tagged with its plain colour, and so matches it.
void Grid::TurnEatBalls() {
  // The null test comes first because the others reach into the object.
  std::erase_if(eatBall, [](const Node& object) {
    return !object || !object->Get<ball>()->isHittable ||
           !IsEatBall(object->Get<ColorBallScript>()->mainColor) || !ColorInTag(object->Tag());
  });
  eatBallActive = !eatBallActive;
  for (const Node& object : eatBall) {
    const BallColor kind = object->Get<ColorBallScript>()->mainColor;
    const std::string color(NameOf(*ColorInTag(NameOf(kind))));
    object->SetTag(eatBallActive ? color : NameOf(kind));
    object->Get<ball>()->sprite->SetSprite("balls/eater-" + (eatBallActive ? color : "closed"));
  }
  // Without this reset the next Update would turn them straight back.
  mainscript::eatBallControl = 0;
}

}  // namespace glimtor
