#pragma once

#include <memory>

#include "engine/core/per_launch.h"
#include "engine/core/ref.h"
#include "engine/scene/task.h"
#include "services/backend.h"

namespace glimtor {

/// Loads the friends with their places on the map, and their scores of the chosen level. It listens to the
/// map and the level from when it is made until a logout.
class NetworkFriendsManager final : public engine::Tracked {
 public:
  NetworkFriendsManager();
  void GetFriends();
  /// Fills `NetworkManager::leadboardList` anew once the layer is logged in, however long that takes.
  void GetLeadboardOnLevel();

 private:
  static void OnFriends(const services::Result<std::vector<services::BackendFriend>>& friends, bool last);
  static void PlaceFriendsPositionsOnMap();
  static void PlaceFriends(const std::shared_ptr<const services::Leaderboard>& board, std::size_t from);
  static engine::Task AskForLeaderboard();
  void Logout();

  /// Only the answer to the latest question counts, lest one level's scores stand under another.
  static inline engine::PerLaunch<int> leaderboardsAsked_;
};

}  // namespace glimtor
