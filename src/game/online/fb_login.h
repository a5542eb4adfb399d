#pragma once

#include "game/common/common.h"
#include "services/social.h"

namespace glimtor {

/// The Facebook buttons of every scene but the main map, which has `FBLoginDeneme`.
class FBLogin final : public Behaviour {
 public:
  void InitFB();
  void LoginFB();
  void LogoutFB();
  /// Merges the account with the phone, and goes on to the map.
  void syncDatas();
  /// While logged out it starts a login instead.
  void ShareOnFB();
  static void FBnewLevelLink();

 private:
  void Start() override;
  void Update() override;
  void LoginCallback(const services::SocialLogin& login);
  void GotoMap();

  /// Only the start screen has one.
  Node loginButton_;
};

}  // namespace glimtor
