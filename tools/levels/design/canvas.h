#pragma once

#include <functional>
#include <limits>

#include "engine/core/random.h"
#include "levels/rules/board.h"

namespace glimtor::levels {

/// An ink is any number, wrapped round the palette; this one leaves a cell empty.
inline constexpr int kBlank = std::numeric_limits<int>::min();

/// Division that rounds down, and its remainder: patterns must not change at zero.
constexpr int Mod(int value, int period) { return (value % period + period) % period; }
constexpr int Div(int value, int period) { return (value - Mod(value, period)) / period; }
/// Runs from 0 up to `peak` and back, over and over.
constexpr int Zigzag(int value, int peak) {
  const int phase = Mod(value, 2 * peak);
  return phase <= peak ? phase : 2 * peak - phase;
}

/// The steps to a cell that lies `x` half cells aside and `y` rows off.
inline int Ring(int x, int y) { return std::max(std::abs(y), (std::abs(x) + std::abs(y)) / 2); }

template <class Item>
void Shuffle(std::vector<Item>& items, engine::Generator& dice) {
  for (int left = static_cast<int>(items.size()); left > 1; --left)
    std::swap(items[left - 1], items[dice.Below(left)]);
}

/// A level being drawn. A wall is drawn a panel at a time, where x counts half cells from the axis of
/// symmetry (-10 to 11) and y rows from the panel's top; a cell lies wherever x + y is even.
struct Canvas {
  using Pattern = std::function<int(int x, int y)>;

  engine::Generator& dice;
  ModeGame mode;
  std::vector<BallColor> palette;
  Board board{0};
  /// Chooses the picture. It outlasts a failed draft, or the pictures that pass easily would crowd out the
  /// rest.
  std::uint64_t subject = 0;
  int top = 0;  ///< The panel's first row; always even.
  int height = 0;
  /// The hearts of the motifs, where goals and specials look intended.
  Cells spots;
  /// A cluster's centre piece, and how many times it repeats in a full turn: 2 or 3.
  Cell centre = kCentreCell;
  int fold = 2;

  int Roll(int lowest, int highest) { return dice.Between(lowest, highest); }
  int Colors() const { return static_cast<int>(palette.size()); }
  BallColor Color(int ink) const { return ink == kBlank ? kEmpty : palette[Mod(ink, Colors())]; }
  Cell At(int x, int y) const { return {top + y, Div(x + 10, 2)}; }

  /// Fills the panel; the mirrored form sees only the right half.
  void Paint(const Pattern& pattern);
  void PaintMirrored(const Pattern& pattern);
  /// These act on both sides of the axis.
  void Dot(int x, int y, int ink);
  void Spot(int x, int y);

  /// The cell and its images under the level's symmetry.
  Cells Twins(Cell cell) const;
};

/// A cell's distance from a wall's axis, in half cells; negative on the left.
constexpr int Aside(Cell cell) { return hex::HalfColumn(cell) - 10; }

}  // namespace glimtor::levels
