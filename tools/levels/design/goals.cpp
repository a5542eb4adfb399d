/*
 * Turns plain balls of a finished pattern into the goal items of its mode. PlaceGoals works down
 * the wall in tiers, lets BestCell pick the fittest ball near each tier's row, and has PutGoal
 * change it together with its mirrored twins. Since every tier measures its distance from the
 * goals already on the board, the tiers must be placed one after another.
 */
#include "levels/design/dressing.h"
#include "levels/design/placing.h"

namespace glimtor::levels {
namespace {

using enum BallColor;

constexpr int kFirstGoalRow = 2;

/// A giant ball sits in a ring of its colour, so one match frees it. The colour is the one that
/// stands out most from what is around.
void PutGiant(Canvas& c, Cell heart) {
  // Counts the balls of a colour two steps from the heart, just outside the ring, where they would
  // join it. The palette colour with the lowest count wins.
  const auto clashes = [&](BallColor color) {
    return std::ranges::count_if(c.board.Where([=](BallColor kind) { return kind == color; }),
                                 [=](Cell cell) { return hex::Steps(cell, heart) == 2; });
  };
  const BallColor color = std::ranges::min(c.palette, {}, clashes);
  for (const Cell twin : c.Twins(heart)) {
    for (const Cell cell : hex::Neighbours(twin)) c.board.Put(cell, color);
    c.board.Put(twin, Coloured(GiantBallBlue, color));
  }
}

void PutGoal(Canvas& c, Cell cell) {
  if (c.mode == ModeGame::GiantBall) return PutGiant(c, cell);
  const Cells twins = c.Twins(cell);
  for (const Cell twin : twins) {
    switch (c.mode) {
      case ModeGame::Key:
        c.board.Put(twin, Coloured(keyred, c.board[twin]));
        break;
      case ModeGame::SpiderWeb:
        c.board.Put(twin, Coloured(FixedBallblue, c.board[twin]));
        break;
      case ModeGame::Egg:
        // A cell without a twin lies on the axis and gets the large animal.
        c.board.Put(twin, twins.size() == 1 ? animalLarge : animalMed);
        break;
      default:
        c.board.Put(twin, animal);
    }
  }
}

bool HasRoomForGiant(const Board& board, Cell cell) {
  const int aside = -Aside(cell);
  // Off the axis a giant keeps at least 4 aside, which leaves space between its ring and the
  // mirrored one.
  return (aside == 0 || (aside >= 4 && aside <= 8)) && board.BallsAround(cell) >= 4 &&
         cell.row + 1 < board.Rows();
}

}  // namespace

void PlaceGoals(Canvas& c, int count) {
  if (!CountsGoalItems(c.mode)) return;
  const bool giants = c.mode == ModeGame::GiantBall;
  const int tiers = std::max(count / 2, 2), spacing = giants ? 4 : 2;
  const int span = c.board.Depth() - 2 - kFirstGoalRow;
  for (int tier = 0; tier < tiers; ++tier) {
    // The first tier skips this test, so a pattern that brought goals of its own still gets one
    // more placement.
    if (tier > 0 && std::ssize(c.board.Where(IsGoalKind)) >= count) return;
    // With 3 tiers and a span of 10 the target rows are 2, 6 and 10.
    const int row = kFirstGoalRow + span * tier * 2 / (2 * tiers - 1);
    const auto cell = BestCell(c, [&](Cell at) {
      const int room = StepsTo(c.board, at, IsGoalKind, 4);
      if (at.row < kFirstGoalRow || room < spacing || (giants && !HasRoomForGiant(c.board, at)))
        return kUnfit;
      return static_cast<float>(room + c.board.BallsAround(at) / 2 - 2 * std::abs(at.row - row));
    });
    if (cell) PutGoal(c, *cell);
  }
}

}  // namespace glimtor::levels
