/*
 * Keeps the grid of cells and finds the way between points of the world, cells and the balls they
 * hold. `squares` grows only at its end, one full row at a time, so a cell's index follows from
 * its row and column. Places are worked out in the space of `boxes`, which lets the same sums
 * serve a wall that has slid and a cluster that has turned. A landing may name a cell that the
 * grid lacks, which GrowTo then adds.
 */
#include "engine/physics/queries.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/bouncer.h"
#include "game/field/creator_ball.h"
#include "game/field/field_geometry.h"
#include "game/field/grid.h"

namespace glimtor {
namespace {

/// Of the box in the middle of a cell that the search for a landing has to reach.
constexpr Vec2 kCatchHalfSize = Vec2{hex::kCellWidth, hex::kRowHeight} * 0.3f;
constexpr std::array kSearchRadii{0.1f, 0.2f, 0.4f, 0.6f};
/// How far from a cell's middle a ball may lie and still be that cell's.
constexpr float kSeatRadius = 0.3f;

Vec2 LocalPlace(hex::Cell cell) { return field::kFirstCell + Vec2{hex::X(cell), hex::Y(cell)}; }

float DistanceToCatchBox(Vec2 local, hex::Cell cell) {
  // Zero inside the box. With half sizes of 0.2, a gap of 0.5 across and 0.1 down gives 0.3, as
  // the second part is cut to 0.
  const Vec2 gap = local - LocalPlace(cell);
  return Length(
      {std::max(std::abs(gap.x) - kCatchHalfSize.x, 0.f), std::max(std::abs(gap.y) - kCatchHalfSize.y, 0.f)});
}

}  // namespace

Node creatorBall::GetSquare(int row, int col) const { return squares.at(hex::IndexOf({row, col})); }

std::vector<Node> creatorBall::GetRow(int row) const {
  std::vector<Node> cells;
  for (int col = 0; col < columns; ++col) cells.push_back(GetSquare(row, col));
  return cells;
}

Node creatorBall::FindSquare(hex::Cell cell) const {
  return hex::IsInside(cell, lastRow + 1) ? squares[hex::IndexOf(cell)] : nullptr;
}

Vec2 creatorBall::PlaceOf(hex::Cell cell) const { return boxes->ToWorld().Point(LocalPlace(cell)); }

hex::Cell creatorBall::CellNear(Vec2 point) const {
  const Vec2 fromFirst = boxes->ToWorld().InversePoint(point) - field::kFirstCell;
  // Rows run downwards, hence the minus. The row has to be known before the column, which is
  // counted from that row's own offset.
  const int row = static_cast<int>(std::lround(-fromFirst.y / hex::kRowHeight));
  return {row, static_cast<int>(std::lround((fromFirst.x - hex::X({row, 0})) / hex::kCellWidth))};
}

bool creatorBall::IsFree(hex::Cell cell) const {
  // Only the top and the sides are bounds. A row below the grid has no square and so counts as
  // free.
  if (cell.row < 0 || cell.col < 0 || cell.col >= columns) return false;
  const Node square = FindSquare(cell);
  const Node held = square ? square->Get<Grid>()->busy : nullptr;
  // An occupant that is not on the ball layer does not block the cell.
  return !held || held->Layer() != layer::kBall;
}

// The search widens until it reaches a free cell; of several, the highest is taken.
std::optional<hex::Cell> creatorBall::LandingCell(Vec2 spot, Node touched) const {
  const hex::Cell middle = CellNear(touched ? touched->Position() : spot);
  std::vector<hex::Cell> candidates;
  if (!touched && IsFree(middle)) candidates.push_back(middle);
  for (const hex::Cell cell : hex::Neighbours(middle)) {
    if (IsFree(cell)) candidates.push_back(cell);
  }
  std::ranges::sort(candidates);

  const Vec2 local = boxes->ToWorld().InversePoint(spot);
  // Near beats high: with cells at 0.15 and 0.35, radius 0.2 takes the first, however high the
  // other is. At 0.25 and 0.35 both come in with 0.4, and height decides.
  for (const float radius : kSearchRadii) {
    std::optional<hex::Cell> highest;
    for (const hex::Cell cell : candidates) {
      if (DistanceToCatchBox(local, cell) > radius) continue;
      // Heights are the world's, so this also holds for a turned field. Of two equally high cells
      // the later in the sorted order wins.
      if (!highest || PlaceOf(*highest).y <= PlaceOf(cell).y) highest = cell;
    }
    if (highest) return highest;
  }
  return std::nullopt;
}

// lastRow is an index that starts at -1, so the loop ends with it equal to `rows`: 22 gives rows 0
// to 22, one more than LoadMap walks.
void creatorBall::createMesh() {
  while (lastRow < rows) AddMesh();
}

Node creatorBall::GrowTo(hex::Cell cell) {
  while (lastRow < cell.row) AddMesh();
  return GetSquare(cell.row, cell.col);
}

void creatorBall::AddMesh() {
  ++lastRow;
  for (int col = 0; col < columns; ++col) {
    const Node square = Instantiate("box", {.parent = boxes});
    squares.push_back(square);
    square->SetName(square->Name() + std::to_string(squares.size()));
    // Local to `boxes`, so a row added after a slide still lines up with the rest.
    square->SetLocalPosition(LocalPlace({lastRow, col}));
    const Ref<Grid> grid = square->Get<Grid>();
    grid->row = lastRow;
    grid->col = col;
    grid->offset = hex::X({lastRow, 0});
  }
}

void creatorBall::getBallsForMesh() {
  for (const Node& object : Meshes->Children()) {
    if (object->Layer() != layer::kBall) continue;
    const Node square = FindSquare(CellNear(object->Position()));
    if (square && Distance(square->Position(), object->Position()) <= kSeatRadius) Seat(object, square);
  }
}

void creatorBall::Seat(Node object, Node square) {
  const Ref<Grid> grid = square->Get<Grid>();
  // Leaves the former cell before the new one is taken. The other way round, seating a ball again
  // in its own cell could empty it.
  object->Get<ball>()->LeaveCell();
  object->Get<bouncer>()->offset = grid->offset;
  grid->SetBusy(object);
}

}  // namespace glimtor
