#pragma once

// What the journeys through a level share.

#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {

/// A Vertical level that a red shot at (0, 5) wins.
inline const std::vector<std::string> kOneShotWall{"1 0 3 3 3 3 3 3"};

inline void Win(InLevel& player) { player.ShootAtBall(0, 5); }

inline void RunOutOfShots(Player& player) {
  LevelData::SetLimitAmount(0);
  player.Await("the loss", [] { return GamePlay::GameStatus() == GameState::GameOver; });
}

}  // namespace glimtor
