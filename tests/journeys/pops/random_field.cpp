/*
 * Makes a random level as rows of numbers. A connected shape of cells is grown first, each cell is
 * then given a plain or a special ball, and goals are scattered over them. Later writes replace
 * earlier ones, so the last cell of the shape and the centre piece are set at the very end. All
 * choices come from one generator, so a seed gives the same field only while the order of the
 * draws stays as it is.
 */
#include "journeys/pops/random_field.h"

#include <map>

#include "game/field/hex.h"

namespace glimtor {
namespace {

using engine::Generator;
using Cells = std::map<hex::Cell, BallColor>;
using enum BallColor;

constexpr hex::Cell kCentre{6, 5};

// Picks by number, so the first must not come after the last in BallColor. Equal ends, as for
// cloud, give that one kind.
BallColor AnyOf(Generator& dice, BallColor first, BallColor last) {
  return static_cast<BallColor>(dice.Between(static_cast<int>(first), static_cast<int>(last)));
}

/// Each family is in or out, so that some fields are thick with one kind.
std::vector<BallColor> SpecialsInPlay(Generator& dice) {
  static const std::vector<std::pair<BallColor, BallColor>> families{
      {ball_nimal, ball_nimal},
      {cloud, cloud},
      {light, light},
      {black_hole, black_hole},
      {ice, wood2},
      {keyred, FixedBallyellow},
      {eatBallRed, eatBallYellow},
      {ulline, drline},
      {extra2Ball, detract1Ball},
      {Bomb, Bomb},
      {mushroomObstacleLeft, mushroomObstacleVertical},
      {ivy, ivy}};
  // Drawn once for the whole field: at 0.15 about two of the twelve families get in, at 1 all of
  // them.
  const float share = dice.Between(0.15f, 1.f);
  // One kind is always there, as the caller picks from this list and it must not be empty.
  std::vector<BallColor> kinds{AnyOf(dice, ulline, drline)};
  for (const auto& [first, last] : families) {
    if (!dice.Chance(share)) continue;
    // Three draws that may repeat, so each family has the same weight, whether it has one kind or
    // many.
    for (int i = 0; i < 3; ++i) kinds.push_back(AnyOf(dice, first, last));
  }
  return kinds;
}

BallColor GoalOf(ModeGame mode, Generator& dice) {
  if (mode == ModeGame::GiantBall) return AnyOf(dice, GiantBallBlue, GiantBallViolet);
  if (mode == ModeGame::SpiderWeb) return AnyOf(dice, FixedBallblue, FixedBallyellow);
  // Modes that are not named here get animals.
  return mode == ModeGame::Key ? AnyOf(dice, keyred, keyyellow) : AnyOf(dice, animal, animalLarge);
}

/// Grows a shape from its roots, so that all of it is connected.
std::vector<hex::Cell> Shape(ModeGame mode, Generator& dice) {
  const int rows = mode == ModeGame::ClearAll ? 7 : dice.Between(4, 18);
  const float reach = mode == ModeGame::Chameleon ? 2 : 2.5f;
  const auto fits = [&](hex::Cell cell) {
    return IsRoundMode(mode) ? hex::Distance(cell, kCentre) <= reach : hex::IsInside(cell, rows);
  };
  std::vector<hex::Cell> shape;
  if (IsRoundMode(mode)) {
    shape = {kCentre};
    for (const hex::Cell cell : hex::Neighbours(kCentre)) shape.push_back(cell);
  } else {
    for (int col = 0; col < hex::kColumns; ++col) {
      // Columns 1, 5 and so on may stay empty, which makes gaps in the top row; the others are
      // always filled.
      if (col % 4 != 1 || dice.Chance(0.7f)) shape.push_back({0, col});
    }
  }
  const float density = dice.Between(0.35f, 1.f);
  // The list grows while it is walked, hence an index and not an iterator, which push_back could
  // make invalid. It ends because fits allows a limited number of cells and none enters twice.
  for (std::size_t i = 0; i < shape.size(); ++i) {
    for (const hex::Cell cell : hex::Neighbours(shape[i])) {
      if (fits(cell) && std::ranges::count(shape, cell) == 0 && dice.Chance(density)) shape.push_back(cell);
    }
  }
  return shape;
}

std::vector<std::string> RowsOf(const Cells& cells) {
  // The highest row is that of the last key, so the map must not be empty and cells must be
  // ordered by row first.
  std::vector<std::string> rows(cells.rbegin()->first.row + 1);
  for (int index = 0; index < static_cast<int>(rows.size()) * hex::kColumns; ++index) {
    const auto found = cells.find(hex::CellAt(index));
    rows[hex::CellAt(index).row] +=
        std::to_string(found == cells.end() ? 0 : static_cast<int>(found->second)) + " ";
  }
  return rows;
}

}  // namespace

std::vector<std::string> RandomField(ModeGame mode, Generator& dice) {
  const std::vector<hex::Cell> shape = Shape(mode, dice);
  const std::vector<BallColor> specials = SpecialsInPlay(dice);
  const float specialShare = dice.Between(0.03f, 0.55f);
  // Some fields have fewer plain colours than others, which makes large groups more likely.
  const BallColor lastColour = AnyOf(dice, green, yellow);

  Cells cells;
  for (const hex::Cell cell : shape) {
    cells[cell] = dice.Chance(specialShare) ? dice.Pick(specials) : AnyOf(dice, blue, lastColour);
  }
  if (CountsGoalItems(mode)) {
    // The same cell may be picked twice, so there can be fewer goals than were drawn.
    for (int goals = dice.Between(2, 9); goals > 0; --goals) cells[dice.Pick(shape)] = GoalOf(mode, dice);
  }
  cells[shape.back()] = blue;
  if (IsRoundMode(mode)) cells[kCentre] = CentrePieceOf(mode);
  return RowsOf(cells);
}

}  // namespace glimtor
