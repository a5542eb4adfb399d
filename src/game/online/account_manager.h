#pragma once

#include <memory>
#include <vector>

#include "game/common/common.h"
#include "game/online/account_data.h"
#include "game/online/life_request.h"
#include "services/social.h"

namespace glimtor {

class LoginAttempt;
class SaveAttempt;

/// The player's account with the backend: logs in, merges and saves the progress, and knows which lives
/// are under way between friends. It lasts for the whole run.
class AccountManager final : public Behaviour {
 public:
  static inline Ref<AccountManager> instance;

  AccountManager();
  ~AccountManager() override;

  /// Every login ends in `gotoMap` or, where the player is to stay in this scene, in `stayHere`; the merge
  /// is complete by then. `gotoGame` is never called.
  void Login(const Action& gotoGame, Action gotoMap, Action stayHere = {});
  bool HasLoginFailed() const;
  /// Whether the latest login has read the account. A failed one is no login.
  bool IsLoggedIn() const { return loggedIn_; }
  /// Whether a login is under way.
  bool IsLoggingIn() const { return _loginAttempt && !loggedIn_ && !HasLoginFailed(); }
  /// Does nothing until phone and account have been merged, lest it overwrite better progress.
  void Save();

  static bool IsFirstPlay();
  static void SetIsFirstPlay(bool first);
  static bool IsDataMigrated();
  static void SetIsDataMigrated(bool migrated);

  // Lives between friends (account_life_requests.cpp).

  static LocalRequests GetLocalRequests();
  static void SetLocalRequests(const LocalRequests& requests);
  void LoadAndParseRequests(const Action& afterParse = {});
  void UpdateRequestCount() const { RequestCountUpdated.Raise(); }
  /// Null when the list has no entry for that friend.
  static LifeRequest* EntryOf(std::vector<LifeRequest>& list, std::string_view facebookId);
  void ForgetFriends();
  /// After the player has logged out: the account waits for the next login.
  void LogOut();

  std::vector<services::BackendFriend> _friendsListResult;
  /// An entry for each friend: what they ask of the player.
  std::vector<LifeRequest> LifeRequests;
  /// An entry for each friend: what the player has asked of them, and their answer.
  std::vector<LifeRequest> MyLifeRequests;
  Event<> RequestCountUpdated;

 private:
  int Order() const override;
  void Wake() override;

  void OnSuccessfulLogin();
  void OfflineStartUp();
  void Migrate(const Action& then);
  void StartGame();
  void OnFriendsList(const services::Result<std::vector<services::BackendFriend>>& friends, bool last);
  void ParseRequests(const std::vector<services::PendingRequest>& requests);

  std::unique_ptr<LoginAttempt> _loginAttempt;
  std::unique_ptr<SaveAttempt> _saveAttempt;
  std::unique_ptr<SaveAttempt> migration_;
  Action _gotoMapCallback;
  Action stayHere_;
  bool loggedIn_ = false;
  int friendsAsked_ = 0;
};

}  // namespace glimtor
