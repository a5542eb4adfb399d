/*
 * Takes a login from its start to the scene that follows it, and lets saves through only once
 * phone and account agree. `Login` stores the callbacks and starts an attempt, which ends in
 * `OnSuccessfulLogin` or `OfflineStartUp`. A new account receives the phone's progress, and an
 * existing one is merged into the phone first. The stored migrated flag is the gate that `Save`
 * checks, and going offline closes it again.
 */
#include "game/online/account_manager.h"

#include "game/common/keys.h"
#include "game/common/order.h"
#include "game/online/login_attempt.h"
#include "game/online/save_attempt.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kNewAccountCoins = 5;

std::string Coloured(bool flag) {
  return flag ? "<color=#00FF00>True</color>" : "<color=#FF0000>False</color>";
}

std::string Flags() {
  return fmt::format("IsFirstPlay = {}, IsDataMigrated = {}", Coloured(AccountManager::IsFirstPlay()),
                     Coloured(AccountManager::IsDataMigrated()));
}

}  // namespace

// Defined here, where `SaveAttempt` and `LoginAttempt` may be complete: the header only declares
// them, and a `unique_ptr` needs the whole type to destroy its object.
AccountManager::AccountManager() : _saveAttempt(std::make_unique<SaveAttempt>()) {}
AccountManager::~AccountManager() = default;

int AccountManager::Order() const { return order::kServices; }

void AccountManager::Wake() { KeepFirst(instance, this); }

bool AccountManager::IsFirstPlay() { return Prefs().GetInt(key::kFirstPlay3) == 0; }
// The stored value is the inverse of the flag: zero stands for a first play.
void AccountManager::SetIsFirstPlay(bool first) { Prefs().SetInt(key::kFirstPlay3, first ? 0 : key::kYes); }
bool AccountManager::IsDataMigrated() { return Prefs().GetInt(key::kDataMigration) == 1; }
void AccountManager::SetIsDataMigrated(bool migrated) {
  Prefs().SetInt(key::kDataMigration, migrated ? 1 : 0);
}

void AccountManager::Login(const Action& /*gotoGame*/, Action gotoMap, Action stayHere) {
  _gotoMapCallback = std::move(gotoMap);
  stayHere_ = std::move(stayHere);
  // Cleared before the attempt begins, so that `IsLoggedIn` does not answer for the previous login
  // meanwhile.
  loggedIn_ = false;
  // A save under way is dropped: its remaining blocks could land on another player's account.
  migration_.reset();
  _saveAttempt = std::make_unique<SaveAttempt>();
  _loginAttempt = std::make_unique<LoginAttempt>(Action(this, &AccountManager::OnSuccessfulLogin),
                                                 Action(this, &AccountManager::OfflineStartUp));
  _loginAttempt->BeginLogin();
}

bool AccountManager::HasLoginFailed() const {
  return _loginAttempt && _loginAttempt->LoginState == AccountLoginState::LoginFailed;
}

void AccountManager::OnSuccessfulLogin() {
  loggedIn_ = true;
  Log("AccountManager.OnSuccessfulLogin(), Trying to get the player's friend list.");
  ForgetFriends();
  // Only the parts of the latest list count.
  const auto part = [this, asked = ++friendsAsked_](const auto& friends, bool last) {
    // Suppose the first login captured 1 and a second has raised the member to 2: a late part of
    // the first list no longer matches, and cannot mix with the friends of the second.
    if (asked == friendsAsked_) OnFriendsList(friends, last);
  };
  services::Backend().GetFriends({this, part});

  Log("AccountManager.OnSuccessfulLogin(), {}", Flags());
  if (_loginAttempt->UserLoginResult.newly_created) {
    if (IsFirstPlay()) {
      InitScript::Gems += kNewAccountCoins;
      InitScript::Lifes = InitScript::CapOfLife;
    }
    // Nothing is merged from a new account. Returning here leaves the choice between map and
    // staying to `StartGame`, once the save has ended.
    return Migrate({this, &AccountManager::StartGame});
  }
  // Comes before the migrated flag is set below, since that flag is what allows `Save` to write to
  // the account.
  MergeAccountData(_loginAttempt->UserDataResult);
  if (IsDataMigrated() || IsFirstPlay()) {
    SetIsDataMigrated(true);
  } else {
    Migrate(_gotoMapCallback);
  }
  _gotoMapCallback();
}

void AccountManager::Migrate(const Action& then) {
  // Both callbacks hold their own copy of `then`, as they outlive this call. Both also run it, so
  // a failed save does not hold the player up.
  const auto succeeded = [then] {
    Log("AccountManager.OnSuccessfulLogin(), the migration succeeded.");
    then();
  };
  const auto failed = [then] {
    LogWarning("AccountManager.OnSuccessfulLogin(), the migration failed.");
    then();
  };
  migration_ = std::make_unique<SaveAttempt>(succeeded, failed);
  migration_->BeginSave();
}

void AccountManager::StartGame() {
  if (!IsFirstPlay()) return _gotoMapCallback();
  // Cleared before staying, so the next start goes to the map.
  SetIsFirstPlay(false);
  stayHere_();
}

void AccountManager::OfflineStartUp() {
  Log("<color=#FF7f00>AccountManager.OfflineStartUp(), {}</color>", Flags());
  SetIsDataMigrated(false);  // The account may be ahead of this phone, so saves wait for the next merge.
  IsFirstPlay() ? stayHere_() : _gotoMapCallback();
}

void AccountManager::LogOut() {
  loggedIn_ = false;
  ForgetFriends();
}

void AccountManager::Save() {
  if (!IsDataMigrated()) return;
  Log("AccountManager.Save(), {}", _saveAttempt->CanSave()
                                       ? "Saving the user's current data out to the backend."
                                       : "Already saving data. Will do a resave after.");
  // Called even during a save; `CanSave` above only chooses the log text.
  _saveAttempt->BeginSave();
}

}  // namespace glimtor
