#pragma once

#include <string>
#include <vector>

#include "game/common/mode_game.h"

namespace glimtor::levels {

inline constexpr int kMainLevels = 2004;
inline constexpr int kHandMadeLevels = 40;
inline constexpr int kRewardGames = 16;
inline constexpr int kLevelsPerRewardGame = 10;

struct Family;

/// What one level is meant to be. No re-roll changes it.
struct Plan {
  std::string id;  ///< The resource name, such as "Levels/41" or "RewardLevels_3/7".
  /// How far into the game the player is, as a number of the main map.
  int stage = 0;
  /// The share of its tries that a fair player without boosters should win.
  float winRate = 1;
  ModeGame mode = ModeGame::Vertical;  ///< Not set for a hand-made level.
  const Family* family = nullptr;      ///< Null for a hand-made level.
};

/// A slow fall, with a saw-tooth on it in which an easy level follows each hard one.
float TargetWinRate(int mainLevel);

/// The main levels in order, then the reward games.
std::vector<Plan> AllPlans();

}  // namespace glimtor::levels
