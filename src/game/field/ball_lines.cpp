// The line balls, which clear one direction, and the light ball, which clears its row.

#include <cmath>

#include "game/common/layers.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/special_kinds.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kRowReach = 10;
constexpr int kDiagonalCells = 19;
constexpr float kSweepSeconds = 0.15f;
constexpr float kSweepEffectSeconds = 1;
constexpr float kDegreesPerDirection = 60;

bool IsHorizontal(hex::Direction direction) {
  return direction == hex::Direction::left || direction == hex::Direction::right;
}

/// The balls that a level segment crosses, from `left` to `right` of a point.
std::vector<Node> BallsInRow(Vec2 origin, float left, float right) {
  // Measured from rest positions, so a running shudder moves no ball in or out of the row. A ball
  // is crossed when its centre lies within `kRadius` above or below the line. An offset of 0 fits
  // both halves, so the origin's own ball is included while it is on the ball layer.
  std::vector<Node> row;
  for (const Node object : AllOnLayer(layer::kBall)) {
    const Vec2 offset = object->Get<ball>()->RestPosition() - origin;
    const bool isCrossed = std::abs(offset.y) <= ball::kRadius && offset.x >= left && offset.x <= right;
    if (isCrossed && !IsCentreTag(object->Tag())) row.push_back(object);
  }
  return row;
}

std::vector<Node> BallsOnDiagonal(hex::Cell cell, hex::Direction direction) {
  std::vector<Node> line;
  for (int step = 0; step < kDiagonalCells; ++step) {
    // Steps before it looks, so the starting cell is left out. An empty cell is passed over, while
    // a missing square ends the walk.
    cell = hex::Step(cell, direction);
    const Node square = creatorBall::Instance->FindSquare(cell);
    if (!square) break;
    const Node object = square->Get<Grid>()->Busy();
    if (object && !IsCentreTag(object->Tag())) line.push_back(object);
  }
  return line;
}

}  // namespace

hex::Cell ball::Cell() const { return creatorBall::Instance->CellNear(RestPosition()); }

Task ball::DestroyCross() {
  if (!BeginEffect()) co_return;
  // The tag must be a line kind's, which `SetOff` has checked before it runs this.
  const hex::Direction direction = LineKindOf(Tag())->direction;
  co_await Seconds{kEffectDelay};

  // A diagonal follows the cells, which turn with a cluster.
  const float turn = IsHorizontal(direction) ? 0 : creatorBall::Instance->boxes->Rotation();
  ShowEffect("Prefabs/LineBallSpiral", {.position = Position(), .parent = Require("Canvas")},
             kSweepEffectSeconds)
      ->SetRotation(turn + kDegreesPerDirection * static_cast<float>(direction));

  // The balls are collected before the sweep wait, so the list is what stood there when the spiral
  // appeared.
  std::vector<Node> line;
  if (direction == hex::Direction::right) {
    line = BallsInRow(RestPosition(), 0, kRowReach);
  } else if (direction == hex::Direction::left) {
    line = BallsInRow(RestPosition(), -kRowReach, 0);
  } else {
    line = BallsOnDiagonal(Cell(), direction);
  }
  co_await Seconds{kSweepSeconds};

  mainscript& level = *mainscript::Instance;
  if (IsHorizontal(direction)) level.SetComboCount(level.ComboCount() + 1);
  co_await HandOver(std::move(line));
}

Task ball::DestroyLine() {
  if (!BeginEffect()) co_return;
  ShowEffect("Particles/Line_Ball_Particles2", {.position = Position()}, kSweepEffectSeconds);
  co_await Seconds{kEffectDelay};

  std::vector<Node> row = BallsInRow(RestPosition(), -kRowReach, kRowReach);
  // The whole row gives up its layer and cells before the first pop, so a neighbour search started
  // meanwhile no longer finds these balls.
  for (const Node object : row) object->Get<ball>()->LeaveField();
  co_await HandOver(std::move(row));
}

Task ball::HandOver(std::vector<Node> collected) {
  mainscript& level = *mainscript::Instance;
  level.CalculateScore(level.explodingBallScore, Position());
  Burst();
  // Hidden, not destroyed: this ball is passed to `PopBatch` and has to last until the batch is
  // done. `EndEffect` must come after that wait, since it ends the ball's time on the special
  // list.
  Self()->SetOpacity(0);
  co_await level.Run(level.PopBatch(Self(), std::move(collected)));
  EndEffect();
}

}  // namespace glimtor
