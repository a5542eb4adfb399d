/*
 * Plays the lucky wheel and the daily cards the way a player would, through presses, videos, the
 * back key, absences and kills of the app, and compares the player's holdings with the prize. A
 * prize is read from the running popup before the claim or the kill, because the expected amount
 * has to be known before the popup or the app is gone. The counts and marks in the save tell
 * whether a gift or a lesson would come a second time.
 */
#include "game/progress/init_script.h"
#include "game/rewards/daily_reward_manager.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/daily_rewards_interface.h"
#include "journeys/flyin/holdings.h"
#include "journeys/shell/endings.h"

namespace glimtor {
namespace {

constexpr int kDay = 24 * 3600;

// Returns with the ad closed, so the waits in the tests count from the moment the player is back
// at the popup.
void WatchTheVideo(Player& player, std::string_view button) {
  player.Press(button);
  player.Wait(5.5);
  player.Press("System/Ad/Close");
}

// Needs the wheel's popup in the canvas, since the lookup is dereferenced unchecked. The tests
// therefore open the wheel first, and take what they need from it before a kill.
const DailyRewardsInterface& Wheel() { return *InCanvas("LuckyWheelPopUp")->Get<DailyRewardsInterface>(); }

void OpenTheWheel(Player& player) {
  player.HasWonLevels(12);
  SettleOnMap(player);
  player.Press("LuckyWheelMapButton");
}

TEST(LuckyWheel, PaysWhatThePointerShowsAndTheFifthSpinBringsTheBigGift) {
  Player player;
  OpenTheWheel(player);
  Goods won;
  for (int spin = 1; spin <= kSpinsPerBigGift; ++spin) {
    WatchTheVideo(player, "SpinButton");
    player.Wait(1);
    // The back key in the middle of the spin must neither close the wheel nor cost the prize: the
    // claim button has to come all the same.
    player.Escape();
    player.Until("ClaimButton");
    // Adding ten full turns keeps fmod from returning a negative angle, and 30 degrees make one of
    // twelve sectors. A rotation of -90 gives 3510, which leaves 270 and so sector 9. Rounding
    // takes up the small error of the angle at rest.
    const float underPointer = std::fmod(Wheel().Circle->LocalRotation() + 3600, 360.f) / 30;
    const Goods prize = WheelPrize(static_cast<int>(std::lround(underPointer)));
    won.coins += prize.coins;
    // Set anew where the coins add up: the comparison below expects no unlimited time of an
    // earlier prize to be left after the 1300 seconds away.
    won.unlimitedSeconds = prize.unlimitedSeconds;
    player.Press("ClaimButton");
    EXPECT_EQ(Holdings(), won);
    if (spin == kSpinsPerBigGift) break;

    player.Until("ContinueButton");
    EXPECT_THAT(player.Reads("RewardTimer"), testing::AnyOf("10:00", "09:59"));
    EXPECT_FALSE(player.Sees("SpinButton"));
    // Longer than the ten minutes that the wheel rests, so the next round finds the spin button
    // back.
    player.Away(1300);
  }
  player.Until("Claimscreen/Chest");
  EXPECT_FALSE(player.Sees("LuckyWheelPopUp"));
  EXPECT_EQ(Prefs().GetInt(key::kCountDaily), 0);
}

TEST(LuckyWheel, ItsPrizeStaysOnShowAfterTheClaimUntilTheWheelCloses) {
  Player player;
  OpenTheWheel(player);
  WatchTheVideo(player, "SpinButton");
  player.Until("ClaimButton");
  // Decided before the claim from the number that the wheel has drawn; a prize without coins is
  // one of unlimited time.
  const std::string prize = WheelPrize(Wheel().AwardNumber).coins > 0 ? "StarObj" : "UnlimitedObj";
  player.Press("ClaimButton");
  player.Wait(3);
  EXPECT_TRUE(player.Sees(prize));
  EXPECT_THAT(player.Reads("RewardTimer"), testing::StartsWith("09:5"));
  EXPECT_EQ(*InitScript::timeForReps, player.Reads("RewardTimer"));
  player.Press("LuckyWheelPopUp/Image/Close");
  // With the wheel closed, the popup of the next level comes up, and it has to go before the
  // button on the map can be pressed.
  player.Press("MenuPlay/Image/Close");
  player.Press("LuckyWheelMapButton");
  player.Until("LuckyWheelPopUp");
  EXPECT_FALSE(player.Sees("StarObj"));
  EXPECT_FALSE(player.Sees("UnlimitedObj"));
}

// A wheel left open through its rest spins again without the last prize over it.
TEST(LuckyWheel, ANewSpinPutsTheLastPrizeAway) {
  Player player;
  OpenTheWheel(player);
  WatchTheVideo(player, "SpinButton");
  player.Press("ClaimButton");
  // Eleven minutes outlast the rest of ten, and the popup is not closed in between, so the second
  // spin starts on the same wheel that still shows the first prize.
  player.Away(11 * 60);
  WatchTheVideo(player, "SpinButton");
  EXPECT_FALSE(player.Sees("StarObj"));
  EXPECT_FALSE(player.Sees("UnlimitedObj"));
  player.Until("ClaimButton");
  EXPECT_EQ(ShownMatches("StarObj").size() + ShownMatches("UnlimitedObj").size(), 1u);
}

TEST(LuckyWheel, AKillDuringTheSpinKeepsThePrize) {
  Player player;
  OpenTheWheel(player);
  WatchTheVideo(player, "SpinButton");
  player.Wait(2);
  // The prize is settled while the wheel still turns. It is read here because the popup dies with
  // the app, and the next start has to pay it without any claim.
  const Goods prize = WheelPrize(Wheel().AwardNumber);
  player.Kill();
  player.Start("map");
  EXPECT_EQ(Holdings(), prize);
}

TEST(LuckyWheel, AKillAroundTheFifthSpinKeepsItsBigGiftAndItsRest) {
  for (const bool claimed : {false, true}) {
    SCOPED_TRACE(claimed);
    Player player;
    OpenTheWheel(player);
    // One spin short of the big gift, so the single spin that follows is the fifth. The count is
    // written with the wheel already open, so the spin has to go by the save.
    Prefs().SetInt(key::kCountDaily, kSpinsPerBigGift - 1);
    WatchTheVideo(player, "SpinButton");
    if (claimed) {
      player.Press("ClaimButton");
      player.Wait(0.5);
    } else {
      player.Wait(2);
    }
    player.Kill();
    player.Start("map");
    player.Until("Claimscreen/Chest", 5);
    EXPECT_EQ(Prefs().GetInt(key::kCountDaily), 0);
    EXPECT_TRUE(InitScript::RestLifeTimerLucky.IsRunning());
    // The rest is 600 seconds long and has to run on from the spin across the kill; the ten
    // seconds of slack cover the waits since then.
    EXPECT_GT(InitScript::RestLifeTimerLucky.Left(), 590);

    // A second launch shows that the chest was handed out once and is not still owed.
    player.Relaunch("map");
    player.Wait(5);
    EXPECT_FALSE(player.Sees("Claimscreen"));
  }
}

TEST(LuckyWheel, ItsHintLeadsToItAndIsShownOnce) {
  Player player;
  player.HasWonLevels(3);
  // Zero stands for a lesson that has not been shown; the tests further down find 5 here once it
  // has.
  Prefs().SetInt(key::kLuckTuto, 0);
  player.Start("map");
  player.Wait(4);
  player.Press("LuckyWheelTutorial/Spot/Open");
  player.Until("SpinButton");
  player.Press("LuckyWheelPopUp/Image/Close");
  player.Press("MenuPlay/Image/Close");
  player.Relaunch("map");
  player.Wait(4);
  EXPECT_FALSE(player.Sees("LuckyWheelTutorial"));
}

// After level 3's win the wheel's lesson greets the player on the map, and the next level waits until it
// is done, so that two pointing hands never show at once.
TEST(LuckyWheel, ItsLessonComesBeforeTheNextLevel) {
  Winner player(3, Saved({{key::kLuckTuto, 0}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.AwaitScene("map");
  // The condition runs again at each check while waiting, so a level popup that shows up before
  // the lesson fails the test even if it is gone by the end.
  player.Await("the lesson", [&] {
    EXPECT_FALSE(player.Sees("MenuPlay")) << "the level before the lesson";
    return player.Sees("LuckyWheelTutorial/Spot/Hand");
  });
  player.Wait(5);
  EXPECT_FALSE(player.Sees("MenuPlay"));
  player.Press("LuckyWheelTutorial/Close");
  player.Until("MenuPlay/Image/Next");
  EXPECT_FALSE(player.Sees("LuckyWheelTutorial"));
}

// The back key treats the lesson as its Close does: not at all while it is being read, and then it takes
// the lesson away and lets the next level come, on the map.
TEST(LuckyWheel, EscapeClosesItsLessonAndTheNextLevelFollows) {
  Winner player(3, Saved({{key::kLuckTuto, 0}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.AwaitScene("map");
  const auto stays = [] { return SceneName() == "map" && !IsSceneChanging(); };
  player.Until("LuckyWheelTutorial/Spot/Hand");
  // This press comes as soon as the hand shows and must do nothing. The one about three and a half
  // seconds later closes the lesson. Both times the map has to stay, since the back key could also
  // leave the scene.
  player.Escape();
  player.Wait(0.5);
  EXPECT_TRUE(stays());
  EXPECT_TRUE(player.Sees("LuckyWheelTutorial/Spot/Hand")) << "the lesson while it is being read";
  player.Wait(3);
  player.Escape();
  player.Until("MenuPlay/Image/Next");
  EXPECT_TRUE(stays());
  EXPECT_FALSE(player.Sees("LuckyWheelTutorial"));
  EXPECT_EQ(Prefs().GetInt(key::kLuckTuto), 5);
}

// The lesson counts as shown from the moment it shows, so a kill while it shows does not bring it back.
TEST(LuckyWheel, ItsLessonCountsAsShownFromTheMomentItShows) {
  Winner player(3, Saved({{key::kLuckTuto, 0}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.AwaitScene("map");
  player.Until("LuckyWheelTutorial/Spot/Hand");
  EXPECT_EQ(Prefs().GetInt(key::kLuckTuto), 5);
  player.Wait(1);
  player.Kill();
  player.Start("map");
  player.Wait(5);
  EXPECT_FALSE(player.Sees("LuckyWheelTutorial"));
}

// A popup that greets the player holds the lesson back, and a kill meanwhile costs the player no lesson:
// it counts as shown only once it has shown.
TEST(LuckyWheel, ItsLessonHeldBackByAnOfferSurvivesAKill) {
  Winner player(3, Saved({{key::kLuckTuto, 0}, {key::kSession, 20}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.AwaitScene("map");
  player.Until("SpecialOffer");
  player.Wait(2);
  // Stops the test here if the lesson is already up, since the kill would then no longer fall in
  // the time when it is held back.
  ASSERT_FALSE(player.Sees("LuckyWheelTutorial"));
  player.Kill();
  player.Start("map");
  player.Wait(4.5);
  while (IsAnyPopupOpen() && PressCloseButton(FrontPopup())) player.Wait(0.5);
  player.Until("LuckyWheelTutorial/Spot/Hand");
}

/// Closes whatever else greets the player.
void ReachTheCards(Player& player) {
  // Popups come with a delay, and without this wait the loop could find none open and end at once.
  // It also ends at a front popup for which PressCloseButton returns false, so it cannot go round
  // for ever.
  player.Wait(4.5);
  while (IsAnyPopupOpen() && PressCloseButton(FrontPopup())) player.Wait(0.5);
  player.Until("DailyReward");
}

/// A player who has never drawn a card arrives on the map.
void ArriveNew(Player& player) {
  player.HasWonLevels(12);
  Prefs().SetInt(key::kDailyRewardFirstUse, 0);
  Prefs().SetString(key::kLastRewardTime, "");
  player.Start("map");
}

TEST(DailyCard, TheFirstIsFourCoinsAndTheNextComesAfterMidnight) {
  Player player;
  ArriveNew(player);
  player.Press("DailyReward/Image/Card2");
  // Once a card is turned, pressing another must add nothing: the coins below are the 5 at the
  // start and the 4 of one card.
  player.Press("DailyReward/Image/Card5");
  player.Press("DailyReward/Image/Claim");
  player.Wait(3);
  EXPECT_EQ(player.Coins(), 5 + 4);
  EXPECT_TRUE(player.Sees("MenuPlay"));
  // The stored time carries seven digits of a second's fraction and then the sign of its offset,
  // as in :07.1234567+.
  EXPECT_THAT(Prefs().GetString(key::kLastRewardTime), testing::ContainsRegex(R"(:[0-9]{2}\.[0-9]{7}[+-])"));

  player.Relaunch("map");
  player.Wait(4);
  EXPECT_FALSE(player.Sees("DailyReward"));

  // Half a day reaches the next midnight only from noon or later, so this relies on the time of
  // day at which the test's clock stands. It shows that no full 24 hours have to pass.
  player.Away(kDay / 2);
  player.Relaunch("map");
  ReachTheCards(player);
}

TEST(DailyCard, TheLevelPopupOpensOnlyWhenTheCoinsHaveLanded) {
  Player player;
  ArriveNew(player);
  player.Press("DailyReward/Image/Card2");
  player.Press("DailyReward/Image/Claim");
  player.Until("MenuPlay/Image/Next");
  // Shown means pressable: the fly-in's dimmer must not lie over the popup.
  player.Tap("MenuPlay/Image/Next");
  player.AwaitScene("game");
}

TEST(DailyCard, ATurnedCardIsKeptWhenTheCardsAreLeftUnclaimed) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "back key");
    Player player;
    ArriveNew(player);
    // Turning the card is enough to own its reward; the claim button is not pressed in either
    // case.
    player.Press("DailyReward/Image/Card3");
    if (kill) {
      player.Kill();
      player.Start("map");
    } else {
      player.Escape();
    }
    player.Wait(3);
    EXPECT_FALSE(player.Sees("DailyReward"));
    EXPECT_EQ(player.Coins(), 5 + 4);
  }
}

TEST(DailyCard, AVideoDoublesItEvenIfTheGameIsKilledBeforeItArrives) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  for (int day = 0; day < 8; ++day) {
    // Empties the stocks so that the holdings show this day's card alone. Unlimited time is not
    // cleared here, and has to lapse during the day away.
    for (const auto stock : {key::kGems, key::kColorBallBoost, key::kFireBallBoost}) Prefs().SetInt(stock, 0);
    player.Away(kDay);
    player.Relaunch("map");
    ReachTheCards(player);
    player.Press("DailyReward/Image/Card1");
    const auto [type, value] = DailyRewardManager::instance->chosenReward;
    WatchTheVideo(player, "DailyReward/Image/Double");
    // The kill moves from 0.25 seconds after the video on the first day to 2 seconds on the
    // eighth, so it strikes at different moments of the payout.
    player.Wait(0.25 * (day + 1));
    player.Kill();
    player.Start("map");
    // Gives the doubled value for the kind that was drawn and 0 for the others, so one card fills
    // one field. A life card counts in minutes: a value of 15 would be 2 * 15 * 60 = 1800 seconds.
    const auto twice = [&](std::string_view kind) { return type == kind ? 2 * value : 0; };
    EXPECT_EQ(Holdings(), (Goods{.coins = twice("Coin"),
                                 .unlimitedSeconds = twice("Life") * 60,
                                 .colorBalls = twice("Colorball"),
                                 .fireBalls = twice("Fireball")}));
  }
}

}  // namespace
}  // namespace glimtor
