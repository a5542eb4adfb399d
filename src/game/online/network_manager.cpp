#include "game/online/network_manager.h"

#include "engine/storage/settings.h"
#include "game/common/keys.h"
#include "game/online/account_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

/// A backend that is down or out of reach is asked again this often, until it answers.
constexpr double kSecondsBetweenLogins = 20;

bool HasStoredLogin() { return !InMenuScene() && services::Social().IsLoggedIn(); }

}  // namespace

void NetworkManager::Wake() {
  if (!KeepFirst(THIS, this)) return;
  StartManagers();
  SceneLoaded().Add({this, &NetworkManager::OnSceneLoaded});
}

void NetworkManager::StartManagers() {
  managers_.reset();  // Before the new set listens, so that no listener of the old one lingers.
  managers_ = std::make_unique<Managers>();
  dataManager = &managers_->data;
  friendsManager = &managers_->friends;
  currencyManager = &managers_->currency;
}

// On the start screen the backend has had no login yet. Its play button logs in, but other roads lead past
// it, such as the exit popup's video; so a stored login that no road has used yet is used here, once a run,
// and the managers wait for it. A login that failed is no login: it is tried again until the backend answers.
void NetworkManager::OnSceneLoaded() {
  if (!InGameScene()) StartManagers();
  if (!HasStoredLogin()) return;
  facebookUserID = services::Social().Token().user_id;
  if (AccountManager::instance->IsLoggedIn()) return SetIsLoggedIn(true);
  LogInAgain();
}

void NetworkManager::Update() {
  if (isLoggedIn || !HasStoredLogin()) return;
  // A login by another road, such as the start screen's, that ended after the scene came.
  if (AccountManager::instance->IsLoggedIn()) return OnAccountReady();
  if (Clock().UnscaledNow() >= nextLogin_) LogInAgain();
}

void NetworkManager::LogInAgain() {
  nextLogin_ = Clock().UnscaledNow() + kSecondsBetweenLogins;
  if (AccountManager::instance->IsLoggingIn()) return;
  const Action ready(this, &NetworkManager::OnAccountReady);
  AccountManager::instance->Login({}, ready, ready);
}

// The map asked for the friends when it started, and found nobody logged in.
void NetworkManager::OnAccountReady() {
  if (isLoggedIn || !AccountManager::instance->IsLoggedIn()) return;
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
