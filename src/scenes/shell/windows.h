#pragma once

// The shell's windows, each a child of `canvas`.

#include "game/common/common.h"

namespace glimtor {

/// "MenuSettings", as this scene has it.
void AddSettings(Node canvas);
/// "Tutorial", and in a level "Tutorial2".
void AddHelp(Node canvas);
/// "LiveShop", "LiveReward" and the hearts that fly from them.
void AddLifeShop(Node canvas);

/// "Quit" and "RewardQuit".
void AddQuitPopups(Node canvas);
/// "LevelCleared", "MenuComplete" and "MenuShare".
void AddWinScreens(Node canvas);
/// "RateComplete" and "RateFeedback".
void AddRatingPopups(Node canvas);
/// "OutOfMoves", "MenuPreGameOver", "Text5" and "MenuGameOver".
void AddLoseScreens(Node canvas);

}  // namespace glimtor
