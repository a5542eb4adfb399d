#pragma once

#include <string>

#include "engine/core/per_launch.h"
#include "engine/core/ref.h"

namespace glimtor {

/// The statistic that holds the player's place on the map.
inline constexpr char kLevelStatistic[] = "Level";
/// The statistic that holds a level's best score.
inline std::string ScoreStatistic(int level) { return "Level_" + std::to_string(level); }

/// Reports the highest level and the levels' scores as backend statistics. It listens to the login from when
/// it is made until a logout.
class NetworkDataManager final : public engine::Tracked {
 public:
  NetworkDataManager();
  void SetPlayerLevel(int level);
  void SetPlayerScore(int level, int score);

  /// The backend's "Level" as last known; it outlives the managers.
  static inline engine::PerLaunch<int> LatestReachedLevel;

 private:
  void GetPlayerLevel();
  void GetBoosterData();
  void Logout();
};

}  // namespace glimtor
