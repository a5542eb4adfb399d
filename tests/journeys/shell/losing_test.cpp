/*
 * Follows the player from the last shot to a continue, a retry or the map. Most tests use Loser,
 * which arrives at the extra-shots offer; those that must change something before the losing shot
 * build an InLevel and shoot themselves. Whether the continue is free or paid hangs on the stored
 * kPlayOnFirst and on the subscription, so tests set these before the offer opens.
 */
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
  // The free continue marks itself as used. Tests that want the paid button store this 1
  // beforehand.
  EXPECT_EQ(Prefs().GetInt(key::kPlayOnFirst), 1);
}

TEST(ExtraShots, PaidContinueIsChargedOnceAndCannotBeCutShort) {
  Loser player(60, Saved({{key::kPlayOnFirst, 1}, {key::kGems, 60}}));
  const Ref<AnimationManager> offer = InCanvas("MenuPreGameOver")->Get<AnimationManager>();
  player.Press(kBuy);
  // A second Play and an Escape come right on the heels of the press. One charge leaves 60 - 25 =
  // 35 coins; a second would leave 10.
  offer->Play();
  player.Escape();
  EXPECT_THAT(PressablePaths(), testing::IsEmpty());
  AwaitPlay(player);
  player.Wait(2);
  EXPECT_EQ(player.Shots(), 3);
  EXPECT_EQ(player.Coins(), 35);
  EXPECT_TRUE(IsLevelReady());
}

TEST(ExtraShots, LabelPromisesTheShotsThatEveryRoadGives) {
  struct Road {
    const char* name;
    int shots;
    std::function<void(InLevel&)> prepare;
    const char* button;
  };
  const auto offer = [](bool first) {
    // The inner lambda runs after offer has returned, so it must hold a copy of first.
    return [=](InLevel& player) {
      Prefs().SetInt(key::kPlayOnFirst, first ? 0 : 1);
      Prefs().SetInt(key::kGems, 25);
      player.ShootAtAngle(90);
      player.Until("Canvas/MenuPreGameOver", kEndingSeconds);
    };
  };
  const Road roads[]{{"paid continue", 1, offer(false), kBuy},
                     {"free continue", 1, offer(true), kFree},
                     {"five-balls booster", 3,
                      [](InLevel& player) {
                        Prefs().SetInt(key::kFiveBallsBoost, 1);
                        player.ShootAtAngle(45);
                      },
                      "Canvas/5BallsBoost"}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // The five-balls button comes when few shots are left, and no shot here wins.
    InLevel player({"3 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"},
                   {.launcher = BallColor::red, .shots = road.shots, .stars = "1/2/3"});
    road.prepare(player);
    // Read after prepare has fired its shot, so that the difference is only what the button gave.
    // From 0 to 3 shots, for example, the label must have read "+3".
    const int before = player.Shots();
    player.Press(road.button);
    player.Until("PlusFiveLabel", 3);
    // The label passes, so its text is kept before waiting for the shots.
    const std::string promise = player.Reads("PlusFiveLabel/Count");
    player.Await("the shots", [&] { return !player.Sees("Text5") && GamePlay::IsPlaying(); }, 5);
    EXPECT_EQ(promise, fmt::format("+{}", player.Shots() - before));
  }
}

TEST(ExtraShots, TooFewCoinsLeadToTheCoinShopAndBack) {
  // One coin less than the continue costs.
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
    // Set once the level stands but before the shot that opens the offer. With one continue left
    // the 25 coins stay; with none left the paid button takes them all.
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
  // Giving up takes the streak from 3 down to 1, not to 0.
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 1);
  player.Press("MenuGameOver/Image/TryAgain");
  player.Press("MenuGameoverSelectBooster/Image/Next");
  player.AwaitScene("game");
  // Loss and retry together take one life, from 3 to 2.
  EXPECT_EQ(player.Lives(), 2);
  EXPECT_EQ(HighestLevelWon(), 59);
}

TEST(GivingUp, CountsAsAnOccasionForAnInterstitialFromLevelSix) {
  // One level on each side of the threshold: 3 leaves the count at 0, 7 raises it to 1.
  for (const int level : {3, 7}) {
    Loser player(level);
    player.Press(kRefuse);
    EXPECT_EQ(Prefs().GetInt(key::kAdShowFunc), level >= 6 ? 1 : 0);
  }
}

TEST(GivingUp, ClosingTheRemoveAdsOfferAfterALossWinsNothing) {
  Loser player(60);
  // Opens the remove-ads offer directly while the extra-shots offer is still waiting, so closing
  // it must lead back there.
  AnimationManager::OfCanvas()->TiredOpen();
  player.Press("RemoveAdsShop/Image/Close");
  player.Press(kRefuse);
  // Gives a win screen time to turn up, if closing the offer had set one off.
  player.Wait(2);
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuGameOver"));
  EXPECT_FALSE(WindowsManager::Instance->CheckGameobjectOnList(InCanvas("MenuComplete")));
  player.Press("MenuGameOver/Image/Map");
  player.AwaitScene("map");
  EXPECT_EQ(HighestLevelWon(), 59);
}

}  // namespace
}  // namespace glimtor
