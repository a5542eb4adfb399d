// The subscription's windows, and what a subscriber's map has that others lack.

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/links.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kFirstOfferLevel = 50;
constexpr int kRunsBeforeShopOffer = 5;
constexpr float kGiftDelay = 1;
constexpr float kGiftPopupSeconds = 4;

// The level reached is one past the highest won, so 49 won levels are enough.
bool HasReachedOfferLevel() { return HighestLevelWon() + 1 >= kFirstOfferLevel; }

void QueueIfPresent(std::string_view name) {
  if (FindInCanvas(name)) QueuePopup(name, DontWait);
}

void SetActiveIfPresent(Node object, bool active) {
  if (object) object->SetActive(active);
}

void ShowVipMarks(bool subscriber) {
  SetActiveIfPresent(Find("Character1/Canvas1/VipBadge"), subscriber);
  SetActiveIfPresent(FindInCanvas("LevelBox/VipBadge"), subscriber);
  SetActiveIfPresent(FindInCanvas("LevelBoxPopup/Image/Text"), !subscriber);
  SetActiveIfPresent(FindInCanvas("LevelBoxPopup/Image/Text2"), subscriber);
}

}  // namespace

// Runs on each scene load and again when the store's answer changes `isSub`, so it has to set
// every mark both ways and not just switch things on.
void SubscriptionInfoHolder::SceneLoad() {
  if (!OnMainMap()) return;
  ShowVipMarks(isSub);
  // A player who has subscribed before sees the button at any level, others from level 50.
  SetActiveIfPresent(FindInCanvas("SubscriptionButton"), !isSub && (SubCount > 0 || HasReachedOfferLevel()));
  if (isSub) {
    // The conditions are tested again when the delay is over, since the player may have left the
    // map by then.
    if (!isGotDailyFreeLife) After(kGiftDelay, &SubscriptionInfoHolder::OpenUnlimitedLifePopUp);
    return;
  }
  // The free button is for those who have never subscribed; a returning subscriber gets the buy
  // button.
  SetActiveIfPresent(FindInCanvas("Subscription/Image/FreeButton"), SubCount <= 0);
  SetActiveIfPresent(FindInCanvas("Subscription/Image/BuyButton"), SubCount > 0);
  CheckForSessionsToShowSubPanel();
}

void SubscriptionInfoHolder::CheckForSessionsToShowSubPanel() {
  // The count also spares a subscriber the offer while the store has yet to answer and `isSub` is
  // still false.
  if (SubCount != 0 || !HasReachedOfferLevel()) return;
  // The run number has to match exactly: the panel opens in run 20, but not in 21 if 20 was
  // missed.
  if (std::ranges::count(CheckSessionArray, Prefs().GetInt(key::kSession)) > 0) OpenSubscriptionPanel();
}

bool SubscriptionInfoHolder::CheckSubOpenConditions() {
  // Strictly more than 5, so this holds from run 6 on.
  return HasReachedOfferLevel() && Prefs().GetInt(key::kSession) > kRunsBeforeShopOffer;
}

void SubscriptionInfoHolder::OpenSubscriptionPanel() { QueueIfPresent("Subscription"); }
void SubscriptionInfoHolder::CloseSubscriptionPanel() { ClosePopup("Subscription"); }
void SubscriptionInfoHolder::OpenSubscriptionPopup() { QueueIfPresent("SubscriptionPopup"); }
void SubscriptionInfoHolder::CloseSubscriptionPopup() { ClosePopup("SubscriptionPopup"); }
void SubscriptionInfoHolder::CloseUnlimitedLifePopUp() { ClosePopup("UnlimitedLifePopUp"); }

// The gift counts as given only here, so a player who has left the map by now gets it on the next visit.
void SubscriptionInfoHolder::OpenUnlimitedLifePopUp() {
  // `SceneLoad` may have started several of these timers. The first to get through sets the flag,
  // and the others stop here.
  if (isGotDailyFreeLife || !isSub || !OnMainMap()) return;
  QueueIfPresent("UnlimitedLifePopUp");
  isGotDailyFreeLife = true;
  // Saved as well, so that a restart on the same day doesn't give the gift again;
  // `CheckDateChange` clears it on a later date.
  Prefs().SetInt(key::kIsGotDailyFreeLife, 1);
  InOutManagerNew::instance->Run(InOutManagerNew::instance->SubscripitionDailyLifeGift());
  After(kGiftPopupSeconds, &SubscriptionInfoHolder::CloseUnlimitedLifePopUp);
}

void SubscriptionInfoHolder::PrivacyPolicyLink() { OpenPage("privacy"); }
void SubscriptionInfoHolder::TermsOfUseLink() { OpenPage("terms"); }

}  // namespace glimtor
