#pragma once

#include <vector>

#include "game/common/common.h"
#include "game/online/friend_data.h"
#include "services/social.h"

namespace glimtor {

/// The map's connection to Facebook, and the list of friends that the map and the leaderboards share.
class FBLoginDeneme final : public Behaviour {
 public:
  static inline Ref<FBLoginDeneme> THIS;

  void CallFBInit();
  void CallFBLogin();
  void CallFBLogout();
  /// Stores the stage of late levels that the highest level lies in.
  static void stageCheck();

  /// Set in the scene: the next frame starts a login, once.
  bool LoginEnable = false;
  Node facebookButton;
  Node FacebookFailed;
  /// Of the last login, for diagnosis.
  std::string status = "Ready";
  std::string lastResponse;

  // The friends (fb_login_deneme_friends.cpp).

  /// The player comes first.
  static inline PerLaunch<std::vector<std::shared_ptr<FriendData>>> Friends;
  /// Unless one with that `userID` is listed.
  static void AddFriend(FriendData data);
  /// Null when there is none.
  static std::shared_ptr<FriendData> FindFriend(std::string_view userID);
  static FriendData GetCurrentUserAsFriend();
  static void GetFriendsPicture();

 private:
  void Wake() override;
  void Start() override;
  void Update() override;
  void OnAppResume() override;

  void OnInitComplete();
  void HandleResult(const services::SocialLogin& result);
  void LoggedSuccefull();
  void LoggedFailed();
  static void GiveLoginGift();
  void GotoMap();
  void StayOnMap();

  void GetUserName();
  static void GetPicture(const std::string& facebookId);
};

/// The map's login, logout and share buttons: each is hidden until the map's level manager has started.
class GUIEvents final : public Behaviour {
 public:
  static void FaceBookLogin();
  static void FaceBookLogout();

 private:
  void Update() override;
};

/// Shown while the login gift is still to be taken.
class StarCloseFacebook final : public Behaviour {
  void Update() override;
};

/// Shown once the login gift has been taken.
class FBConnectSecond final : public Behaviour {
  void Update() override;
};

inline constexpr int kLoginGiftCoins = 20;

}  // namespace glimtor
