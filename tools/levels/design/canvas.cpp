/*
 * Puts ink on a board by panel coordinates and finds the images of a cell under the level's
 * symmetry. Walls mirror about an axis, while round modes turn about the centre.
 */
#include "levels/design/canvas.h"

namespace glimtor::levels {
namespace {

/// A sixth of a turn.
Cell Turned(Cell cell, Cell centre) {
  // As x + y is even, both halvings are exact. The right neighbour (2, 0) turns to one row up and
  // one half cell right.
  const int x = Aside(cell) - Aside(centre), y = cell.row - centre.row;
  return {centre.row + (y - x) / 2, Div(hex::HalfColumn(centre) + (x + 3 * y) / 2, 2)};
}

}  // namespace

void Canvas::Paint(const Pattern& pattern) {
  for (int y = 0; y < height; ++y) {
    for (int col = 0; col < hex::kColumns; ++col) {
      const Cell cell{top + y, col};
      board.Put(cell, Color(pattern(Aside(cell), y)));
    }
  }
}

void Canvas::PaintMirrored(const Pattern& pattern) {
  Paint([&](int x, int y) { return pattern(std::abs(x), y); });
}

void Canvas::Dot(int x, int y, int ink) {
  if (y < 0 || y >= height || Mod(x + y, 2) != 0) return;
  board.Put(At(x, y), Color(ink));
  board.Put(At(-x, y), Color(ink));
}

void Canvas::Spot(int x, int y) {
  if (y >= 0 && y < height && Mod(x + y, 2) == 0) spots.push_back(At(x, y));
}

Cells Canvas::Twins(Cell cell) const {
  Cells twins{cell};
  if (IsRoundMode(mode)) {
    for (int sixths = 1; sixths < 6; ++sixths) {
      cell = Turned(cell, centre);
      // Fold 2 keeps the half turn alone; fold 3 keeps the second and fourth sixths.
      if (sixths % (6 / fold) == 0) twins.push_back(cell);
    }
  } else if (const Cell image{cell.row, Div(10 - Aside(cell), 2)}; image != cell) {
    twins.push_back(image);
  }
  return twins;
}

}  // namespace glimtor::levels
