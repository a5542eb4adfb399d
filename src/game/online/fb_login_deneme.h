#pragma once

#include <vector>

#include "game/common/common.h"
#include "game/online/friend_data.h"

namespace glimtor {

/// The map's connection to Facebook, and the list of friends that the map and the leaderboards share.
class FBLoginDeneme final : public Behaviour {
 public:
  static inline Ref<FBLoginDeneme> THIS;

  void CallFBInit();

  // The friends (fb_login_deneme_friends.cpp).

  /// The player comes first.
  static inline PerLaunch<std::vector<std::shared_ptr<FriendData>>> Friends;
  /// Unless one with that `userID` is listed.
  static void AddFriend(FriendData data);
  /// Null when there is none.
  static std::shared_ptr<FriendData> FindFriend(std::string_view userID);
  static FriendData GetCurrentUserAsFriend();
  static void GetFriendsPicture();
};

}  // namespace glimtor
