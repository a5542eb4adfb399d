/*
 * Gathers the steps that start, end and follow a Facebook session, so that every screen's buttons
 * act alike. Logging out has to clear the service, the picture, the account and the network
 * manager together.
 */
#include "game/online/facebook_session.h"

#include "game/common/keys.h"
#include "game/online/account_manager.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {

using services::Social;

void InitFacebook(Action initialized) {
  // Once started, only the activation is reported and `initialized` is not called.
  if (Social().IsInitialized()) return Social().ActivateApp();
  // `shown` is about the game, so false stops the clock.
  Social().Initialize(std::move(initialized), [](bool shown) { Clock().SetTimeScale(shown ? 1 : 0); });
}

void LogOutOfFacebook() {
  Social().LogOut();
  InitScript::profilePic = Sprite();
  AccountManager::instance->LogOut();
  NetworkManager::THIS->SetIsLoggedIn(false);
}

void ReloadMapAfterLogin() {
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  Prefs().SetInt(key::kRewardLevels, 0);
  LoadSceneInBackground(scene::kMap);
}

void LoginSwitch::Update() {
  const bool isLoggedIn = Social().IsLoggedIn();
  for (const Node object : loggedIn) object->SetActive(isLoggedIn);
  for (const Node object : loggedOut) object->SetActive(!isLoggedIn);
}

void LoginInvitation::Update() {
  if (Social().IsLoggedIn()) Self()->Hide();
}

}  // namespace glimtor
