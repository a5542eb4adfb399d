/*
 * Lists the statuses of a level and gives each its name as text. The values count from 0 and index
 * the names, so both lists must keep the same order and length.
 */
#pragma once

#include <array>
#include <string_view>

namespace glimtor {

/// The status of the running level.
enum class GameState {
  Playing,
  Highscore,
  GameOver,
  Pause,
  Win,
  WaitForPopup,
  WaitAfterClose,
  WaitAfterClose2,
  BlockedGame,
  GameTutorial,
  Tutorial,
  PreTutorial,
  WaitForTarget2,
  PlayingTutorial,
};

constexpr std::string_view NameOf(GameState state) {
  // `Pause` is 3, for example, and picks the fourth name.
  constexpr std::array kNames{
      "Playing",      "Highscore",      "GameOver",        "Pause",          "Win",
      "WaitForPopup", "WaitAfterClose", "WaitAfterClose2", "BlockedGame",    "GameTutorial",
      "Tutorial",     "PreTutorial",    "WaitForTarget2",  "PlayingTutorial"};
  return kNames[static_cast<int>(state)];
}

}  // namespace glimtor
