#include "endings.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/animation_manager.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

constexpr char kBuy[] = "MenuPreGameOver/Image/Buy5Balls";
constexpr char kFree[] = "MenuPreGameOver/Image/FreePlayOn";
constexpr char kRefuse[] = "MenuPreGameOver/Image/Close";

TEST(ExtraShots, FirstContinueIsFree) {
  Loser player(60);
  EXPECT_FALSE(player.Sees(kBuy));
  EXPECT_FALSE(player.Sees("FreePlayOn/VipBadge"));
  player.Press(kFree);
  AwaitPlay(player);
  EXPECT_EQ(player.Shots(), 3);
  EXPECT_EQ(player.Coins(), 5);
  EXPECT_EQ(Prefs().GetInt(key::kPlayOnFirst), 1);
}

TEST(ExtraShots, PaidContinueIsChargedOnceAndCannotBeCutShort) {
  Loser player(60, Saved({{key::kPlayOnFirst, 1}, {key::kGems, 60}}));
  const Ref<AnimationManager> offer = InCanvas("MenuPreGameOver")->Get<AnimationManager>();
  player.Press(kBuy);
  offer->Play();
  player.Escape();
  EXPECT_THAT(PressablePaths(), testing::IsEmpty());
  AwaitPlay(player);
  player.Wait(2);
  EXPECT_EQ(player.Shots(), 3);
  EXPECT_EQ(player.Coins(), 35);
  EXPECT_TRUE(IsLevelReady());
}

TEST(ExtraShots, TooFewCoinsLeadToTheCoinShopAndBack) {
  Loser player(60, Saved({{key::kPlayOnFirst, 1}, {key::kGems, 24}}));
  player.Press(kBuy);
  EXPECT_THAT(ShownPopups(), ElementsAre("GemsShop"));
  player.Escape();
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuPreGameOver"));
  EXPECT_EQ(player.Coins(), 24);
  EXPECT_EQ(player.Shots(), 0);
}

TEST(ExtraShots, FreeCoinsWindowLeadsBackToTheOffer) {
  Loser player(60);
  player.Press("MenuPreGameOver/Image/FreeCoins");
  player.Press("LiveReward/Image/Close");
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuPreGameOver"));
}

TEST(ExtraShots, SubscriberPlaysOnForFreeWhileContinuesAreLeft) {
  for (const int left : {1, 0}) {
    InLevel player(kLosingField, OneShot(60, Saved({{key::kPlayOnFirst, 1}, {key::kGems, 25}})));
    SubscriptionInfoHolder::isSub = true;
    SubscriptionInfoHolder::Instance->FreePlayOnCount = left;
    player.ShootAtAngle(90);
    player.Until("Canvas/MenuPreGameOver");
    if (left > 0) EXPECT_EQ(player.Reads("FreePlayOn/CountText"), "2/2");
    player.Press(left > 0 ? kFree : kBuy);
    AwaitPlay(player);
    EXPECT_EQ(player.Shots(), 3);
    EXPECT_EQ(player.Coins(), left > 0 ? 25 : 0);
    EXPECT_EQ(SubscriptionInfoHolder::Instance->FreePlayOnCount, 0);
  }
}

TEST(GivingUp, DropsTheCrownStreakAndARetryCostsOneLife) {
  Loser player(60, Saved({{key::kCrownNumber, 3}, {key::kLifes, 3}}));
  EXPECT_TRUE(player.Sees("MenuPreGameOver/Image/CrownQuit"));
  player.Press(kRefuse);
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuGameOver"));
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 1);
  player.Press("MenuGameOver/Image/TryAgain");
  player.Press("MenuGameoverSelectBooster/Image/Next");
  player.AwaitScene("game");
  EXPECT_EQ(player.Lives(), 2);
  EXPECT_EQ(HighestLevelWon(), 59);
}

TEST(GivingUp, CountsAsAnOccasionForAnInterstitialFromLevelSix) {
  for (const int level : {3, 7}) {
    Loser player(level);
    player.Press(kRefuse);
    EXPECT_EQ(Prefs().GetInt(key::kAdShowFunc), level >= 6 ? 1 : 0);
  }
}

TEST(GivingUp, ClosingTheRemoveAdsOfferAfterALossWinsNothing) {
  Loser player(60);
  AnimationManager::OfCanvas()->TiredOpen();
  player.Press("RemoveAdsShop/Image/Close");
  player.Press(kRefuse);
  player.Wait(2);
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuGameOver"));
  EXPECT_FALSE(WindowsManager::Instance->CheckGameobjectOnList(InCanvas("MenuComplete")));
  player.Press("MenuGameOver/Image/Map");
  player.AwaitScene("map");
  EXPECT_EQ(HighestLevelWon(), 59);
}

}  // namespace
}  // namespace glimtor
