/*
 * Follows a subscription from its purchase through its daily gift to its lapse. Subscribe buys it
 * and closes its popup, and ComeBackAfter then quits, moves the clock and starts again, so both
 * work on the same player and the same storage.
 */
#include "game/store/subscription_info_holder.h"
#include "journeys/store/shopper.h"

namespace glimtor {
namespace {

constexpr double kDay = 24 * 3600;

void Subscribe(Shopper& player) {
  player.Press("SubscriptionButton/Button");
  player.Buy("Subscription/Image/FreeButton");
  player.Wait(kFlyInSeconds);
  player.Press("SubscriptionPopup/Image/FreeButton/Button");
}

/// Whether the daily gift comes.
bool ComeBackAfter(Shopper& player, double seconds) {
  player.Quit();
  player.Away(seconds);
  player.Start("map");
  // False means that the gift did not appear within the 3 seconds.
  return player.WaitFor([&] { return player.Sees("UnlimitedLifePopUp"); }, 3);
}

TEST(Subscription, BeginsWithItsGiftAloneAndEndsWithItsPerks) {
  Shopper player(100, Saved({{key::kChestLevel, 3}}));
  // A cancelled coin purchase comes first and must leave no trace in the goods counted below.
  player.OpenShop();
  player.Press("Small/Buy");
  player.Press("System/Store/Cancel");
  player.Press("PurchaseStatus/Image/Close");
  player.Press("GemsShop/Image/Close");
  Subscribe(player);
  EXPECT_EQ(Holdings(), (Goods{.coins = 50, .unlimitedSeconds = 3600, .colorBalls = 3, .fireBalls = 3}));
  EXPECT_TRUE(AreAdsRemoved());
  EXPECT_EQ(Stored(key::kChestLevel), 5);
  EXPECT_TRUE(player.Sees("Canvas1/VipBadge"));
  EXPECT_FALSE(player.Sees("SubscriptionButton"));

  player.Service({"subscription", "lapse"});
  player.Wait(0.5);
  EXPECT_FALSE(SubscriptionInfoHolder::isSub);
  EXPECT_FALSE(AreAdsRemoved());
  // The lapse restores the chest level held before, 3, in place of the 5 lent by the subscription.
  EXPECT_EQ(Stored(key::kChestLevel), 3);
  player.Press("SubscriptionButton/Button");
  player.Until("Subscription/Image/BuyButton", 1);
}

TEST(Subscription, PerksComeBackOnlyOnALaterDate) {
  Shopper player;
  Subscribe(player);
  // Three decreases against a daily count of 2 also show that it stops at 0.
  for (int i = 0; i < 3; ++i) SubscriptionInfoHolder::Instance->DecreaseFreePlayOnCount();
  EXPECT_FALSE(ComeBackAfter(player, 60));
  EXPECT_EQ(Stored(key::kFreePlayOnCount), 0);
  EXPECT_TRUE(ComeBackAfter(player, kDay));
  EXPECT_EQ(Stored(key::kFreePlayOnCount), 2);
  player.Wait(5);
  EXPECT_EQ(Holdings().unlimitedSeconds, 3600);
  EXPECT_FALSE(ComeBackAfter(player, -10 * kDay));  // A later day of an earlier month.
}

}  // namespace
}  // namespace glimtor
