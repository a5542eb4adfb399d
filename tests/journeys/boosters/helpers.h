#pragma once

#include <algorithm>

#include "game/level/game_play.h"
#include "support/in_level.h"

namespace glimtor {

/// So many rows that no single shot or blast ends the level.
inline const std::vector<std::string> kTallWall{"1 2 1 2 1 2 1 2 1 2 1", "3 4 3 4 3 4 3 4 3 4",
                                                "1 2 1 2 1 2 1 2 1 2 1", "3 4 3 4 3 4 3 4 3 4",
                                                "1 2 1 2 1 2 1 2 1 2 1", "5 5 3 4 3 4 3 4 3 4"};

inline GameState Status() { return GamePlay::GameStatus(); }

/// Launches straight into one of the game's own levels, and closes its goal popup.
inline void EnterLevel(Player& player, int level) {
  player.HasWonLevels(level - 1);
  player.Start(scene::kGame);
  player.Press("PreTutorial/Close");
}

inline void OpenGoalHelp(Player& player) {
  player.Press("Canvas/Settings");
  player.Press("Info");
  player.Until("PreTutorial");
}

inline std::ptrdiff_t CountInField(std::string_view tag) {
  return std::ranges::count_if(FieldBalls(), [tag](const auto& entry) { return entry.object->Tag() == tag; });
}

}  // namespace glimtor
