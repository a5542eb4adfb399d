#pragma once

#include <vector>

#include "game/common/mode_game.h"
#include "game/field/hex.h"

namespace glimtor::bot {

/// What the bot knows of one cell.
struct Spot {
  bool filled = false;
  /// Behind the top bar: it is taken to hold up whatever touches it, and nothing else is known.
  bool unseen = false;
  BallColor kind{};
  /// The colour that it matches; none for most specials.
  BallColor color{};
  bool isGoal = false;
  /// How much is gained by being rid of it, and lost by adding a ball here.
  float worth = 1;
};

/// The field as a player sees it on the screen.
struct Sight {
  ModeGame mode = ModeGame::Vertical;
  std::vector<Spot> spots;

  int Rows() const { return static_cast<int>(spots.size()) / hex::kColumns; }
  bool Has(hex::Cell cell) const { return hex::IsInside(cell, Rows()); }
  const Spot& At(hex::Cell cell) const { return spots[hex::IndexOf(cell)]; }
};

Sight LookAtField();

}  // namespace glimtor::bot
