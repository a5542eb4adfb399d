// What follows a paid purchase.

#include "engine/ui/phrase.h"
#include "game/common/gift.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/flyin/owed_rewards.h"
#include "game/level/game_play.h"
#include "game/online/account_manager.h"
#include "game/online/fire_events.h"
#include "game/store/packs.h"
#include "game/store/purchase_status.h"
#include "game/store/purchaser.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/toast_message.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::Attribution;

bool IsSelfTest() { return Prefs().GetInt(key::kTestInApp) == 1; }

void CreditDirectly(const PackContents& contents) {
  const Goods goods{.coins = contents.coins,
                    .unlimitedSeconds = contents.unlimitedHours * 3600,
                    .colorBalls = contents.colorBalls,
                    .fireBalls = contents.fireBalls};
  // The start screen has no player state: the next scene pays.
  InMenuScene() ? Owe(goods) : Credit(goods);
}

/// For a purchase that arrives where it can't fly in, as a late one does on the start screen.
void CreditUnseen(const PackContents& contents) {
  CreditDirectly(contents);
  ShowToast(Phrase("Your purchase has arrived!").Translated());
}

void Deliver(const Pack& pack) {
  const auto [coins, colorBalls, fireBalls, hours] = pack.contents;
  const Ref<InOutManagerNew> flyIn = InOutManagerNew::instance;
  if (pack.kind == PackKind::kRemoveAds) return;
  if (IsSelfTest()) return CreditDirectly(pack.contents);

  if (pack.kind == PackKind::kCampaign && InOutManager::instance && !InMenuScene()) {
    CreditDirectly(pack.contents);
    InOutManager::instance->startAnimation(coins, GiftCodeOfHours(hours), fireBalls, colorBalls);
  } else if (!flyIn || (pack.kind != PackKind::kOffer && !IsShownInCanvas("GemsShop"))) {
    CreditUnseen(pack.contents);
  } else if (pack.kind == PackKind::kCoins) {
    flyIn->Run(flyIn->ShopInout(coins, hours, pack.name));
  } else {
    flyIn->Run(flyIn->BannerInout(coins, hours, colorBalls, fireBalls, pack.name));
  }
}

/// After a won level the remove-ads offer stands in for the complete screen, which is due once it has gone.
void CloseWindowsOf(const Pack& pack) {
  if (*pack.window == '\0') return;
  const bool removesAds = pack.kind == PackKind::kRemoveAds;
  const bool completeIsDue =
      removesAds && IsShownInCanvas(pack.window) && InGameScene() && GamePlay::Instance->winStarted;
  ClosePopup(pack.window);
  if (removesAds) ClosePopup("GemsShop");
  if (completeIsDue) QueuePopup("MenuComplete", DontWait);
}

void GrantPack(const Pack& pack) {
  if (pack.removesAds) Prefs().SetInt(key::kRemoveAds, key::kYes);
  if (Prefs().GetInt(key::kBuyer) < pack.tier) Prefs().SetInt(key::kBuyer, pack.tier);
  Deliver(pack);
  Attribution().TrackRevenue(pack.id, pack.dollars, "USD");
  CloseWindowsOf(pack);
  FireEvents::AnalyticsEcommercePurchase(pack.analyticsItem, pack.dollars);
}

/// The gift is on its way before the welcome opens, so that the welcome gives way to it from the start.
void GrantSubscription() {
  const Ref<InOutManagerNew> flyIn = InOutManagerNew::instance;
  if (flyIn) flyIn->Run(flyIn->SubscritionGift());
  SubscriptionInfoHolder::Instance->BeginSubscription();
  if (!flyIn) CreditUnseen(kSubscriptionGift);
}

}  // namespace

void Purchaser::PurchaseSuccededInit(const std::string& productId, const std::string& receipt) {
  // First, so that the shop is back on screen for the fly-in, with the packs that the player chose from.
  PurchaseStatus::Dismiss();
  const Pack* pack = FindPack(productId);
  if (!pack && productId != kSubscriptionId) return;

  if (Prefs().GetInt(key::kBuyer) == 0) Attribution().Track("first_purchase");
  PlaySound(sfx::button);
  pack ? GrantPack(*pack) : GrantSubscription();

  if (services::Social().IsLoggedIn()) AccountManager::instance->Save();
  if (const services::Product* product = services::Store().FindProduct(productId)) {
    services::Ads().TrackPurchase(receipt, product->price, product->currency);
  }
  Attribution().Track("purchase");
}

}  // namespace glimtor
