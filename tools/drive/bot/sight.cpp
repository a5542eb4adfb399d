#include "drive/bot/sight.h"

#include "drive/level.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"

namespace glimtor::bot {
namespace {

constexpr float kTopBarEdge = 5.68f;
/// Room for a shot to land below the lowest ball.
constexpr int kSpareRows = 2;
constexpr float kGoalWorth = 12;
/// A ball beside a goal is worth this much more; further off, less and less.
constexpr float kBesideGoalWorth = 3;
constexpr float kWorthOfARowUp = 0.1f;

Spot Describe(const Object& object) {
  if (object.Position().y > kTopBarEdge) return {.filled = true, .unseen = true};
  // The only balls that are no kind of the level file are the boosters' bombs.
  const BallColor kind = BallColorNamed(object.Tag()).value_or(BallColor::Bomb);
  const bool matches = IsPlainColor(kind) || IsKey(kind) || IsFixedBall(kind);
  return {.filled = true,
          .kind = kind,
          .color = matches ? *ColorInTag(object.Tag()) : BallColor{},
          .isGoal = object.Get<ball>()->isTarget || IsCentrePiece(kind)};
}

void Appraise(Sight& sight) {
  std::vector<hex::Cell> goals;
  for (int i = 0; i < std::ssize(sight.spots); ++i) {
    if (sight.spots[i].isGoal) goals.push_back(hex::CellAt(i));
  }
  for (int i = 0; i < std::ssize(sight.spots); ++i) {
    const hex::Cell cell = hex::CellAt(i);
    Spot& spot = sight.spots[i];
    int nearest = sight.Rows();
    for (const hex::Cell goal : goals) nearest = std::min(nearest, hex::Steps(cell, goal));
    if (spot.isGoal) {
      spot.worth = kGoalWorth;
    } else if (!goals.empty()) {
      spot.worth += kBesideGoalWorth / static_cast<float>(nearest * nearest);
    }
    if (IsWallMode(sight.mode)) spot.worth += kWorthOfARowUp * static_cast<float>(sight.Rows() - cell.row);
  }
}

}  // namespace

Sight LookAtField() {
  const std::vector<FieldBall> balls = FieldBalls();
  const int rows = (balls.empty() ? 0 : balls.back().cell.row + 1) + kSpareRows;
  Sight sight{LevelData::mode, std::vector<Spot>(rows * hex::kColumns)};
  for (const auto& [cell, object] : balls) {
    if (sight.Has(cell)) sight.spots[hex::IndexOf(cell)] = Describe(*object);
  }
  Appraise(sight);
  return sight;
}

}  // namespace glimtor::bot
