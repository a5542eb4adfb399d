#pragma once

#include <memory>
#include <vector>

#include "game/common/common.h"
#include "game/online/friend_data.h"
#include "game/online/network_currency_manager.h"
#include "game/online/network_data_manager.h"
#include "game/online/network_friends_manager.h"

namespace glimtor {

/// The front of the backend's statistics, friends and currency. It lasts for the whole run; each scene but
/// the level's starts a new set of managers, which listen until a logout and do nothing while `IsLoggedIn` is
/// false. The set it replaces stops listening, so that no event is answered twice.
class NetworkManager final : public Behaviour {
 public:
  using NetworkEvents = Event<>;

  static inline Ref<NetworkManager> THIS;
  static inline Ref<NetworkDataManager> dataManager;
  static inline Ref<NetworkFriendsManager> friendsManager;
  static inline Ref<NetworkCurrencyManager> currencyManager;

  static inline PerLaunch<std::string> facebookUserID;
  static inline PerLaunch<std::vector<LeadboardPlayerData>> leadboardList;

  /// Raised at each scene that a logged-in player enters.
  static inline NetworkEvents OnLoginEvent;
  static inline NetworkEvents OnLogoutEvent;
  static inline NetworkEvents OnFriendsOnMapLoaded;
  static inline NetworkEvents OnPlayerPictureLoaded;
  static void PlayerPictureLoaded() { OnPlayerPictureLoaded.Raise(); }
  static void FriendsOnMapLoaded() { OnFriendsOnMapLoaded.Raise(); }

  static bool IsLoggedIn() { return THIS && THIS->isLoggedIn; }
  void SetIsLoggedIn(bool loggedIn);
  void LoginWithFB(const std::string& token);
  static void UpdateName(const std::string& name);

  /// The backend's id of the player, whichever layer logged in last.
  static std::string UserID();
  static bool IsYou(std::string_view id) { return id == UserID(); }

  /// Logs a failure; true for a success.
  static bool Succeeded(const services::Status& status);

 private:
  void Wake() override;
  void Update() override;
  void OnSceneLoaded();
  /// The stored login, unless one is under way.
  void LogInAgain();
  void OnAccountReady();

  void StartManagers();

  struct Managers {
    NetworkDataManager data;
    NetworkFriendsManager friends;
    NetworkCurrencyManager currency;
  };
  std::unique_ptr<Managers> managers_;
  bool isLoggedIn = false;
  /// When a stored login that failed is tried again, in unscaled game seconds.
  double nextLogin_ = 0;
};

}  // namespace glimtor
