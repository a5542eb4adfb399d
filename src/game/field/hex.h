#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdlib>

/// The field's hexagonal grid. Row 0 is the top one, and odd rows are shifted half a cell to the right.
namespace glimtor::hex {

inline constexpr int kColumns = 11;
inline constexpr float kCellWidth = 0.66f;
inline constexpr float kRowHeight = 0.58f;
/// A cluster's map row 0 lies on this row of cells.
inline constexpr int kClusterRowShift = 4;

struct Cell {
  int row = 0;
  int col = 0;

  auto operator<=>(const Cell&) const = default;
};

/// Anticlockwise, 60 degrees apart.
enum class Direction { right, upRight, upLeft, left, downLeft, downRight };

inline constexpr std::array kDirections{Direction::right, Direction::upRight,  Direction::upLeft,
                                        Direction::left,  Direction::downLeft, Direction::downRight};

constexpr bool IsShifted(int row) { return row % 2 != 0; }

/// Whether a grid of `rows` rows has the cell.
constexpr bool IsInside(Cell cell, int rows) {
  return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < kColumns;
}

/// Cells are counted from 0, row after row.
constexpr int IndexOf(Cell cell) { return cell.row * kColumns + cell.col; }
constexpr Cell CellAt(int index) { return {index / kColumns, index % kColumns}; }

/// The next cell in a direction; it may lie outside the grid.
constexpr Cell Step(Cell from, Direction direction) {
  const int right = from.col + (IsShifted(from.row) ? 1 : 0);
  switch (direction) {
    case Direction::right:
      return {from.row, from.col + 1};
    case Direction::upRight:
      return {from.row - 1, right};
    case Direction::upLeft:
      return {from.row - 1, right - 1};
    case Direction::left:
      return {from.row, from.col - 1};
    case Direction::downLeft:
      return {from.row + 1, right - 1};
    case Direction::downRight:
      return {from.row + 1, right};
  }
  return from;
}

/// In the order of `kDirections`; some may lie outside the grid.
constexpr std::array<Cell, 6> Neighbours(Cell cell) {
  std::array<Cell, 6> around;
  for (std::size_t i = 0; i < around.size(); ++i) around[i] = Step(cell, kDirections[i]);
  return around;
}

/// How far right of the first cell a cell lies, in half cells.
constexpr int HalfColumn(Cell cell) { return 2 * cell.col + (IsShifted(cell.row) ? 1 : 0); }

/// The fewest steps from one cell to the other.
inline int Steps(Cell a, Cell b) {
  const int down = std::abs(a.row - b.row);
  return std::max(down, (down + std::abs(HalfColumn(a) - HalfColumn(b))) / 2);
}

/// A cell's centre in world units from the first cell's; y grows upwards, so it is never positive.
constexpr float X(Cell cell) { return static_cast<float>(HalfColumn(cell)) * kCellWidth / 2; }
constexpr float Y(Cell cell) { return static_cast<float>(-cell.row) * kRowHeight; }

inline float Distance(Cell a, Cell b) { return std::hypot(X(a) - X(b), Y(a) - Y(b)); }

}  // namespace glimtor::hex
