#pragma once

#include "game/level/game_play.h"

namespace glimtor {

/// Playing, or waiting for a goal to be freed, which does not hold the player up.
inline bool IsInPlay() {
  return GamePlay::IsPlaying() || GamePlay::GameStatus() == GameState::WaitForTarget2;
}

}  // namespace glimtor
