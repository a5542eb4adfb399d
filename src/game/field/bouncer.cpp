/*
 * Glides balls to the catapult or a cell by tweening their local position. The flight to the
 * catapult ends in `newBall`, which lets the boxes go on; the other moves have no such ending.
 */
#include "game/field/bouncer.h"

#include "engine/animation/tween.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/level_status.h"

namespace glimtor {
namespace {

/// In the parent's frame, since the camera or the wall may move while the ball does.
void Glide(Node object, Vec2 target, Action done = {}) {
  const Node parent = object->Parent();
  TweenLocalPosition(object, parent ? parent->ToWorld().InversePoint(target) : target,
                     {.seconds = bouncer::kSeconds, .done = std::move(done)});
}

}  // namespace

void bouncer::bounceToCatapult(Vec2 target) { Glide(Self(), target, {this, &bouncer::newBall}); }

void bouncer::bounceTo(Vec2 target) {
  if (IsInPlay()) Glide(Self(), target);
  // A win ends play, so the ball is placed directly instead of gliding.
  if (GamePlay::GameStatus() == GameState::Win) Self()->SetPosition(target);
}

void bouncer::newBall() {
  Self()->Get<ball>()->newBall = true;
  Grid::waitForAnim = false;
}

void bouncer::dropDown() {
  creatorBall& creator = *creatorBall::Instance;
  const hex::Cell here = creator.CellNear(Self()->Position());
  const Node below = creator.GrowTo({here.row + 1, here.col});
  // The new cell is taken before the glide starts. A ball in row 3 is seated in row 4 of the same
  // column while it is still seen above.
  creatorBall::Seat(Self(), below);
  bounceTo(below->Position());
}

}  // namespace glimtor
