#pragma once

#include <algorithm>

#include "levels/design/canvas.h"

namespace glimtor::levels {

inline constexpr float kUnfit = -1000;

/// The plain ball that `worth` rates highest, of those below the top row whose twins are plain too.
/// Spots are favoured, ties are broken by the dice, and a wall offers only its left half and axis.
template <class Worth>
std::optional<Cell> BestCell(Canvas& c, Worth worth) {
  constexpr float kSpotBonus = 3;
  std::optional<Cell> best;
  float bestWorth = kUnfit / 2;
  for (const Cell cell : c.board.Where(IsPlainColor)) {
    if (!IsRoundMode(c.mode) && (cell.row == 0 || Aside(cell) > 0 || Aside(cell) == -1)) continue;
    const Cells twins = c.Twins(cell);
    if (!std::ranges::all_of(twins, [&](Cell twin) { return IsPlainColor(c.board[twin]); })) continue;
    const bool spot = std::ranges::find_first_of(twins, c.spots) != twins.end();
    const float value = static_cast<float>(worth(cell)) + (spot ? kSpotBonus : 0) + c.dice.Fraction();
    if (value > bestWorth) best = cell, bestWorth = value;
  }
  return best;
}

/// The steps to the nearest ball that passes the test, at most `limit`.
template <class Test>
int StepsTo(const Board& board, Cell from, Test test, int limit) {
  for (const Cell cell : board.Where(test)) limit = std::min(limit, hex::Steps(from, cell));
  return limit;
}

}  // namespace glimtor::levels
