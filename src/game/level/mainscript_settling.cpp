// Settling after a shot: the drains of the work lists, and the fall of whatever no longer hangs.
//
// No drain waits between finding its list empty and clearing its flag: what was listed in between would
// never be drained.

#include <algorithm>

#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/node_list.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr double kDrainInterval = 0.1;
constexpr int kTurnEatBalls = 2;
/// Itself and five others: a ball with more lies inside its group, which is found from the rim.
constexpr std::size_t kMostNeighboursAtRim = 6;

/// A win makes every ball fall, listed or not.
bool IsGone(Node object) { return !object || object->Get<ball>()->falling; }

bool IsSpent(Node special) {
  const ball& record = *special->Get<ball>();
  return record.isTriggeredSpecialDestroy && record.exploding == record.destroyed;
}

bool IsInFlight(Node shot) { return shot && shot->Get<ball>()->setTarget; }

}  // namespace

void mainscript::WatchPoppedBalls() {
  if (!isBallCheckStarted) Run(CheckListDestroy());
}

void mainscript::ListSpecialBall(Node special) {
  AddOnce(destroyedSpecialBallList, special);
  if (!isSpecialBallCheckStarted) Run(CheckSpecialListDestroy());
}

bool mainscript::CheckListStatus() const {
  return std::ranges::all_of(destroyedBallList,
                             [](Node object) { return IsGone(object) || object->Get<ball>()->Destroyed(); });
}

Task mainscript::CheckListDestroy() {
  isBallCheckStarted = true;
  SetIsReadyToThrow(false);
  while (!CheckListStatus()) co_await Seconds{kDrainInterval};

  for (const Node object : std::exchange(destroyedBallList, {})) {
    if (!IsGone(object)) object->Destroy();
  }
  toBeDestroyedList.clear();
  isBallCheckStarted = false;
  EndDrain();
}

Task mainscript::CheckSpecialListDestroy() {
  isSpecialBallCheckStarted = true;
  SetIsReadyToThrow(false);
  // Whoever has listed the first ball is still at work on it.
  co_await NextFrame{};
  while (!destroyedSpecialBallList.empty()) {
    const Node head = destroyedSpecialBallList.front();
    if (!IsGone(head) && !IsSpent(head)) {
      co_await NextFrame{};
      continue;
    }
    destroyedSpecialBallList.erase(destroyedSpecialBallList.begin());
    if (!IsGone(head)) head->Get<ball>()->Vanish();
  }
  isSpecialBallCheckStarted = false;
  EndDrain();
}

void mainscript::EndDrain() {
  Run(CenterTargetControl());
  checkAloneBalls();
  SetIsReadyToThrow(true);
}

void mainscript::checkAloneBalls() { Run(destroyAloneBall(false)); }

Task mainscript::destroyAloneBall(bool forceCheck) {
  if (!destroyAloneBallRunning && !forceCheck) co_await DestroyAloneBallAfterWhile();
  Run(CheckColors());
}

Task mainscript::DestroyAloneBallAfterWhile() {
  eatBallControl = kTurnEatBalls;
  destroyAloneBallRunning = true;
  // The losing zone may pop a ball on which others hung.
  do {
    while (!destroyedSpecialBallList.empty() || !destroyedBallList.empty() || IsInFlight(newBall)) {
      co_await NextFrame{};
    }
    DropLooseBalls();
    fieldChanged = false;
    if (IsRoundMode(LevelData::mode)) CheckBallsBorderCross();
  } while (fieldChanged);

  if (IsWallMode(LevelData::mode) && !IsCameraMoving()) creatorBall::Instance->MoveLevelDown();
  destroyAloneBallRunning = false;
  EndShot();
}

void mainscript::DropLooseBalls() {
  dropingDown = true;
  connectNearBallsGlobal();
  for (const Node object : fixedBalls) {
    ball& start = *object->Get<ball>();
    if (object->Layer() != layer::kBall || start.controlToFall) continue;
    if (start.nearBalls.size() > kMostNeighboursAtRim) continue;
    destroyAloneBallList.clear();
    if (!start.checkNearestBallList(destroyAloneBallList)) destroyAlone(destroyAloneBallList);
  }
  destroyAloneBallList.clear();
  for (const Node object : std::exchange(controlArray, {})) object->Get<ball>()->controlToFall = false;
  creatorBall::Instance->getBallsForMesh();
  dropingDown = false;
}

void mainscript::EndShot() {
  newBall = nullptr;
  if (IsCameraMoving()) {
    // Its return lets the launcher's queue go on.
    cameraWaitTimer = std::min(cameraWaitTimer, cameraWaitTimeBase);
  } else {
    _Wait = false;
    isExplosionHappened = false;
  }
  SetIsReadyToThrow(true);
}

void mainscript::destroyAlone(const std::vector<Node>& balls) {
  bounceCounter = 0;
  for (const Node object : balls) {
    ball& loose = *object->Get<ball>();
    loose.checkedToFall = false;
    if (loose.IsPriority()) {
      controlArray.push_back(object);
    } else {
      loose.StartFall();
    }
  }
}

void mainscript::connectNearBallsGlobal() {
  fixedBalls = AllOnLayer(layer::kBall);
  for (const Node object : fixedBalls) object->Get<ball>()->connectNearBalls();
}

void mainscript::CheckBallsBorderCross() {
  for (const Node object : AllOnLayer(layer::kBall)) {
    if (object->Layer() == layer::kBall) object->Get<ball>()->CheckBallCrossedBorder();
  }
}

void mainscript::destroyAllballsAllone() {
  for (const Node object : AllWithTag(tag::kBall)) destroy(object);
}

void mainscript::destroy(Node object) {
  bounceCounter = 0;
  ball& record = *object->Get<ball>();
  record.SetDestroyed(true);
  record.growUp();
}

}  // namespace glimtor
