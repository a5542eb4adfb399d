#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/result.h"

namespace services {

struct BackendLogin {
  std::string player_id;
  bool newly_created = false;
};

using UserData = std::map<std::string, std::string>;
using Statistics = std::map<std::string, int>;

/// A friend's record on the social network; the id is empty for one who has none.
struct FacebookInfo {
  std::string id;
  std::string full_name;
};

struct BackendFriend {
  std::string player_id;
  FacebookInfo facebook;
};

struct LeaderboardEntry {
  std::string player_id;
  std::string display_name;
  int position = 0;  ///< 0 is the best.
  int value = 0;
};
using Leaderboard = std::vector<LeaderboardEntry>;

/// The player's account. Every call but the login needs a login earlier in the same launch.
class BackendService {
 public:
  static constexpr int kMostKeysPerUpdate = 10;

  virtual ~BackendService() = default;

  /// Makes the account when it is missing. An empty `title_id` means the one in the settings.
  virtual void LogIn(const std::string& access_token, Answer<BackendLogin> answer,
                     const std::string& title_id = {}) = 0;
  virtual void SetDisplayName(const std::string& name, Done done = {}) = 0;

  virtual void GetUserData(Answer<UserData> answer) = 0;
  /// Stores all of the keys or none; more than `kMostKeysPerUpdate` are refused.
  virtual void UpdateUserData(UserData data, Done done = {}) = 0;

  /// Those of the names that have a value.
  virtual void GetStatistics(std::vector<std::string> names, Answer<Statistics> answer) = 0;
  /// A statistic keeps the highest value that it was given.
  virtual void UpdateStatistic(const std::string& name, int value, Done done = {}) = 0;

  /// Page by page, by the friends' Facebook ids.
  virtual void GetFriends(Parts<BackendFriend> parts) = 0;
  /// The player and the friends who have the statistic, best first.
  virtual void GetFriendLeaderboard(const std::string& statistic, Answer<Leaderboard> answer) = 0;
  /// At most `count` neighbouring rows, always with the player's own (of value 0 when there is none).
  virtual void GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                Answer<Leaderboard> answer) = 0;

  /// Both answer with the new balance, which never falls below 0.
  virtual void AddCurrency(const std::string& currency, int amount, Answer<int> answer = {}) = 0;
  virtual void SubtractCurrency(const std::string& currency, int amount, Answer<int> answer = {}) = 0;
};

}  // namespace services
