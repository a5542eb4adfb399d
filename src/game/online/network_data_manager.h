#pragma once

#include <string>

#include "engine/core/ref.h"

namespace glimtor {

/// The statistic that holds the player's place on the map.
inline constexpr char kLevelStatistic[] = "Level";
/// The statistic that holds a level's best score.
inline std::string ScoreStatistic(int level) { return "Level_" + std::to_string(level); }

/// Reports the highest level and the levels' scores as backend statistics.
class NetworkDataManager final : public engine::Tracked {
 public:
  void Subscribe();
  void SetPlayerLevel(int level);
  void SetPlayerScore(int level, int score);

 private:
  void GetPlayerLevel();
  void GetBoosterData();
  void Logout() { LatestReachedLevel = 0; }

  /// The backend's "Level" as last known.
  int LatestReachedLevel = 0;
};

}  // namespace glimtor
