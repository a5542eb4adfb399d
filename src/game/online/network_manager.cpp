#include "game/online/network_manager.h"

#include "engine/storage/settings.h"
#include "game/common/keys.h"
#include "game/online/account_manager.h"
#include "services/services.h"

namespace glimtor {

void NetworkManager::Wake() {
  if (!KeepFirst(THIS, this)) return;
  StartManagers();
  SceneLoaded().Add({this, &NetworkManager::OnSceneLoaded});
}

void NetworkManager::StartManagers() {
  managers_ = std::make_unique<Managers>();
  dataManager = &managers_->data;
  friendsManager = &managers_->friends;
  currencyManager = &managers_->currency;
}

// On the start screen the backend has had no login yet. Its play button logs in, but other roads lead past
// it, such as the exit popup's video; so a stored login that no road has used yet is used here, once a run,
// and the managers wait for it.
void NetworkManager::OnSceneLoaded() {
  if (!InGameScene()) StartManagers();
  if (InMenuScene() || !services::Social().IsLoggedIn()) return;
  facebookUserID = services::Social().Token().user_id;
  if (AccountManager::instance->HasTriedToLogIn()) return SetIsLoggedIn(true);
  const Action ready(this, &NetworkManager::OnAccountReady);
  AccountManager::instance->Login({}, ready, ready);
}

// The map asked for the friends when it started, and found nobody logged in.
void NetworkManager::OnAccountReady() {
  if (isLoggedIn) return;
  SetIsLoggedIn(true);
  friendsManager->GetFriends();
}

void NetworkManager::SetIsLoggedIn(bool loggedIn) {
  isLoggedIn = loggedIn;
  (loggedIn ? OnLoginEvent : OnLogoutEvent).Raise();
}

void NetworkManager::LoginWithFB(const std::string& token) {
  const auto answered = [](const services::Result<services::BackendLogin>& login) {
    if (!Succeeded(login)) return;
    Prefs().SetString(key::kUserID, login->player_id);
    Prefs().SetString(key::kBackendPlayerId, login->player_id);
    Log("{} {}", login->player_id, login->newly_created ? "(new account)" : "(existing account)");
  };
  const std::string titleId = Config().GetString("backend.title_id");
  services::Backend().LogIn(token, {this, answered}, titleId);
}

void NetworkManager::UpdateName(const std::string& name) {
  services::Backend().SetDisplayName(name, Succeeded);
}

std::string NetworkManager::UserID() { return Prefs().GetString(key::kBackendPlayerId); }

bool NetworkManager::Succeeded(const services::Status& status) {
  if (!status) Log("{}", status.error);
  return static_cast<bool>(status);
}

}  // namespace glimtor
