#pragma once

// The questions that the field asks about the status of the running level.

#include "game/level/game_play.h"

namespace glimtor {

inline GameState Status() { return GamePlay::Instance->GameStatus(); }
inline bool IsPlaying() { return Status() == GameState::Playing; }
/// Playing, or waiting for a goal to be freed, which does not hold the player up.
inline bool IsInPlay() { return IsPlaying() || Status() == GameState::WaitForTarget2; }

}  // namespace glimtor
