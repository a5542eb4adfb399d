/*
 * Drives the Facebook buttons: it starts the service, logs the player in and hands over to the
 * account login. What follows depends on the scene, as the menu reloads itself or stays, while the
 * map is loaded anew.
 */
#include "game/online/fb_login.h"

#include "game/common/keys.h"
#include "game/online/account_manager.h"
#include "game/online/facebook_session.h"
#include "game/ui/links.h"
#include "services/services.h"

namespace glimtor {

using services::Device;
using services::Social;

void FBLogin::Start() {
  // Set in the menu only, so other uses test it first.
  if (InMenuScene()) loginButton_ = InCanvas("Login");
  if (!InGameScene()) InitFB();
}

void FBLogin::Update() {
  if (loginButton_ && Social().IsLoggedIn()) loginButton_->Hide();
}

void FBLogin::InitFB() { InitFacebook(); }

void FBLogin::LoginFB() {
  if (Social().IsLoggedIn()) return;
  Social().ActivateApp();
  Social().LogIn({"public_profile", "user_friends"}, {this, &FBLogin::LoginCallback});
}

void FBLogin::LogoutFB() {
  LogOutOfFacebook();
  if (loginButton_) loginButton_->Show();
}

void FBLogin::LoginCallback(const services::SocialLogin& /*login*/) {
  // The login state decides rather than the passed result, so a cancelled login ends here.
  if (!Social().IsLoggedIn() || InGameScene()) return;
  if (!InMenuScene()) return syncDatas();
  const Node overlay = InCanvas("LoadingMapUp");
  overlay->Show();
  const Action reloadMenu(this, [] { LoadScene(scene::kMenu); });
  // Both ways out reload the menu, and staying merely takes the overlay away.
  AccountManager::instance->Login(reloadMenu, reloadMenu, {overlay, &Object::Hide});
}

void FBLogin::syncDatas() {
  if (Social().IsLoggedIn()) AccountManager::instance->Login({}, {this, &FBLogin::GotoMap});
}

void FBLogin::GotoMap() {
  constexpr double kPause = 0.3;
  After(kPause, [] {
    InCanvas("Loading")->Show();
    ReloadMapAfterLogin();
  });
}

void FBLogin::ShareOnFB() {
  // Logged out, this only starts a login; the player has to share again afterwards.
  if (!Social().IsLoggedIn()) return LoginFB();
  Social().ShareLink(
      {.address = Device().Link("share"),
       .title = "Kelvarin",
       .description = fmt::format("I am at level {} on Kelvarin", Prefs().GetInt(key::kOpenLevel)),
       .picture_address = Device().Link("share_picture")});
}

void FBLogin::FBnewLevelLink() { OpenPage("kelvarin_facebook"); }

}  // namespace glimtor
