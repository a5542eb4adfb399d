#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "services/backend.h"

namespace glimtor {

/// Loads the friends with their places on the map, and their scores of the chosen level.
class NetworkFriendsManager final : public engine::Tracked {
 public:
  void Subscribe();
  void GetFriends();
  /// Fills `NetworkManager::leadboardList` anew.
  void GetLeadboardOnLevel();

 private:
  void OnFriends(const services::Result<std::vector<services::BackendFriend>>& friends, bool last);
  void PlaceFriendsPositionsOnMap();
  void PlaceFriends(const std::shared_ptr<const services::Leaderboard>& board, std::size_t from);
  void Logout();

  /// Only the answer to the latest question counts.
  int leaderboardsAsked_ = 0;
};

}  // namespace glimtor
