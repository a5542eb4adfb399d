#pragma once

#include <array>

#include "game/common/common.h"
#include "game/common/order.h"

namespace glimtor {

/// Offers the subscription on the map and hands out a subscriber's daily perks. It lasts for the whole run.
class SubscriptionInfoHolder final : public Behaviour {
 public:
  static inline Ref<SubscriptionInfoHolder> Instance;
  /// False until the store has answered.
  static inline PerLaunch<bool> isSub;
  /// Closing the coin shop has opened the offer panel in this run.
  static inline PerLaunch<bool> isSubWindowsOpenedThisSession;

  /// A subscriber's free continues a day.
  static constexpr int PlayOnCount = 2;
  /// The app runs in which the offer panel opens by itself.
  static constexpr std::array CheckSessionArray{5, 20, 30, 50, 110, 170, 200, 270};

  // What the store says.
  void OnStoreInitialized();
  void BeginSubscription();
  void EndSubscription();
  /// Reports the revenue of the period that began at `purchaseDate`.
  void StartSubscriptionEventUpload();

  /// A later date than that of the last reset renews the daily perks.
  void CheckDateChange();
  /// Stops at 0.
  void DecreaseFreePlayOnCount();
  void IncreaseSubCount();
  /// The extra shot at the start of a level.
  Task GivePlusOne();

  // The map (subscription_map.cpp). A window that this scene lacks is passed over.
  void SceneLoad();
  static bool CheckSubOpenConditions();
  static void OpenSubscriptionPanel();
  static void CloseSubscriptionPanel();
  static void OpenSubscriptionPopup();
  static void CloseSubscriptionPopup();
  static void PrivacyPolicyLink();
  static void TermsOfUseLink();

  // The first four mirror their keys.
  int SubCount = 0;
  int FreePlayOnCount = 0;
  bool isGotDailyFreeLife = true;
  DateTime DateCheckForOnceADay;
  DateTime purchaseDate;

 private:
  int Order() const override { return order::kServices; }
  void Wake() override;
  void ReadKeys();
  void SetDailyPerks(bool giftGiven);

  void CheckForSessionsToShowSubPanel();
  void OpenUnlimitedLifePopUp();
  void CloseUnlimitedLifePopUp();
};

}  // namespace glimtor
