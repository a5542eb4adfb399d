/*
 * Wins levels and checks what a win leaves behind: stars, score, lives, the crown streak, the
 * highest level and the reported events. Many tests build a Winner on saved values, kill the
 * player at a chosen moment of the ending and start again on the map, so that a gain must survive
 * the cut and must not be paid twice. Others follow the buttons of the complete screen to the next
 * level, a replay or the share card, or answer the rating request that comes before it.
 */
#include "drive/bot/bot.h"
#include "endings.h"
#include "engine/storage/app_files.h"
#include "game/rewards/star_box_manager.h"

namespace glimtor {
namespace {

using testing::Contains;

TEST(Winning, NewPlayerGoesThroughThreeLevelsToTheMap) {
  Player player;
  for (const int level : {1, 2, 3}) {
    // The fields are replaced before the start so that a single shot wins, while the way from
    // level to level stays the game's own.
    player.Overlay(fmt::format("Levels/{}", level), InLevel::LevelText(kWinningField, OneShot(level)));
  }
  player.Start();
  player.Press("PlayMain");
  for (const int level : {1, 2, 3}) {
    player.AwaitScene("game");
    EXPECT_EQ(Prefs().GetInt(key::kOpenLevel), level);
    // Level 3 opens with a lesson, which has to be closed before the launcher can be awaited.
    if (level == 3) player.Press("Lesson/Image/Close");
    player.Await("the launcher", IsLevelReady);
    player.Shoot({0, 3});
    player.Press("MenuComplete/Image/Next", kEndingSeconds);
    EXPECT_EQ(HighestLevelWon(), level);
  }
  player.AwaitScene("map");
  // Still all five lives, so none of the three levels took one.
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_EQ(Prefs().GetInt(key::kOpenLevel), 4);
}

TEST(Winning, TheShippedFirstLevelTakesAHandfulOfShots) {
  Player player;
  player.Start();
  player.Press("PlayMain");
  player.AwaitScene("game");
  // Nothing is laid over the level here, so the bot plays the field that players get.
  const auto result = bot::PlayLevel(player);
  EXPECT_TRUE(result.won);
  EXPECT_LE(result.shotsFired, 8);
}

TEST(Winning, StarBankGetsTheStarsAboveThePreviousBestOnce) {
  // The win earns three stars, and only those above the best are new: a best of 1 with 4 in the
  // bank lets 2 fly and leaves 6. The bank may go past 20 in one step, as 19 becomes 22, but at 20
  // it takes nothing more.
  const struct {
    int best, banked, bankedAfter, toFly;
  } cases[] = {{0, 4, 7, 3}, {1, 4, 6, 2}, {3, 4, 4, 0}, {0, 19, 22, 3}, {0, 20, 20, 0}};
  for (const auto& [best, banked, bankedAfter, toFly] : cases) {
    const std::string starsKey = MainStarsKey(60);
    Winner player(60, Saved({{starsKey, best}, {key::kStarBoxCount, banked}, {key::kRemoveAds, 5}}));
    // Going through the share popup and back brings the complete screen up again, which must not
    // bank the stars a second time.
    player.Press("MenuComplete/Image/Share", kEndingSeconds);
    player.Wait(2);
    // Closes only a popup that lies over MenuComplete. An Escape on MenuComplete itself could
    // leave for the map before its Next button is awaited.
    if (!ShownPopups().empty() && ShownPopups().front() != "MenuComplete") player.Escape();
    player.AwaitNextButton();
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), bankedAfter) << best << " " << banked;
    EXPECT_EQ(*StarBoxManager::lastEarnedStars, toFly) << best << " " << banked;
  }
}

TEST(Winning, TheNewStarsReachTheBankOnceWhereverAKillCutsTheWinShort) {
  // Two of the three stars are new, so the bank has to go from 4 to 6 at each of these moments. A
  // 4 would mean that the kill lost them, an 8 that the restart paid them again.
  for (const char* shown : {"Canvas/LevelCleared", "Canvas/MenuComplete", "MenuComplete/Image/Next"}) {
    SCOPED_TRACE(shown);
    Winner player(60, Saved({{MainStarsKey(60), 1}, {key::kStarBoxCount, 4}, {key::kRemoveAds, 5}}));
    player.Until(shown, kEndingSeconds);
    player.Kill();
    player.Start("map");
    EXPECT_EQ(Prefs().GetInt(MainStarsKey(60)), 3);
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), 6);
  }
}

TEST(Winning, AWinIsStoredWholeInOneFrameWhereverAKillCutsItShort) {
  for (const char* shown : {"Canvas/WonderPop", "Canvas/LevelCleared", "Canvas/MenuComplete"}) {
    SCOPED_TRACE(shown);
    Winner player(60, Saved({{MainStarsKey(60), 1}, {key::kStarBoxCount, 4}, {key::kRemoveAds, 5}}));
    // Whatever a frame stores of the win, it stores the level as won with it.
    player.Watch([] {
      // The saved values are 1 and 4, so anything above them was written by this win, and from
      // that moment on the level must count as won.
      if (Prefs().GetInt(MainStarsKey(60)) > 1 || Prefs().GetInt(key::kStarBoxCount) > 4) {
        EXPECT_EQ(HighestLevelWon(), 60);
      }
    });
    player.Until(shown, kEndingSeconds);
    player.Kill();
    player.Start("map");
    EXPECT_EQ(HighestLevelWon(), 60);
    EXPECT_EQ(Prefs().GetInt(MainStarsKey(60)), 3);
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), 6);
    player.Wait(5);
    EXPECT_EQ(Prefs().GetInt(key::kOpenLevel), 61);
  }
}

// The life that the level cost comes back with the win, before the chick of a Vertical level flies.
TEST(Winning, AKillAsTheChickFliesKeepsTheLifeThatTheWinGivesBack) {
  Winner player(60, Saved({{key::kLifes, 2}, {key::kRemoveAds, 5}}));
  player.AwaitNextButton();
  player.Tap("MenuComplete/Image/TryAgain");
  player.Press("MenuGameoverSelectBooster/Image/Next");
  player.AwaitScene("game");
  player.Await("the launcher", IsLevelReady);
  // Fixes the count after the replay has taken its life, so that the 3 found after the kill shows
  // the life given back.
  ASSERT_EQ(player.Lives(), 2);
  player.ShootAtAngle(90);
  // The kill has to fall before WonderPop appears. If it were already up, a later moment of the
  // ending would be tested.
  ASSERT_FALSE(player.Sees("Canvas/WonderPop"));
  player.Kill();
  player.Start("map");
  EXPECT_EQ(HighestLevelWon(), 60);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Winning, AFirstWinAdvancesTheCrownStreakOnceWhereverAKillCutsItShort) {
  for (const char* shown : {"Canvas/WonderPop", "Canvas/LevelCleared", "Canvas/MenuComplete"}) {
    SCOPED_TRACE(shown);
    // The streak has to go from 2 to 3. A 2 would mean that the kill lost the win, a 4 that the
    // restart counted it again.
    Winner player(60, Saved({{key::kCrownNumber, 2}, {key::kRemoveAds, 5}}));
    player.Until(shown, kEndingSeconds);
    player.Kill();
    player.Start("map");
    EXPECT_EQ(HighestLevelWon(), 60);
    EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 3);
  }
}

TEST(Winning, AKillDuringTheBonusShotsKeepsTheScoreThatWonTheLevelAsItsBest) {
  // Without a best score to begin with, a positive one after the kill can only come from this win.
  Winner player(60, Saved({{"Score60", 0}, {key::kRemoveAds, 5}}));
  player.Until("Canvas/WonderPop", kEndingSeconds);
  player.Kill();
  player.Start("map");
  EXPECT_EQ(HighestLevelWon(), 60);
  EXPECT_GT(Prefs().GetInt("Score60"), 0);
}

TEST(Winning, EscapeCannotLeaveBeforeTheWinIsRecorded) {
  Winner player(60);
  player.Until("Canvas/MenuComplete", kEndingSeconds);
  while (SceneName() == "game" && Clock().Now() < 60) player.Escape();
  // The loop also gives up when the clock reaches 60, so a game that never lets the player leave
  // fails here instead of hanging.
  EXPECT_EQ(SceneName(), "map");
  EXPECT_EQ(HighestLevelWon(), 60);
  EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), 3);
}

TEST(Winning, ReplayKeepsTheHighestLevelAndOffersNoNextOne) {
  // With 70 already reached, winning 60 must neither lower the highest level nor leave the map set
  // to offer a next one.
  Winner player(60, Saved({{key::kLastOpenedLevel, 70}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  EXPECT_EQ(HighestLevelWon(), 70);
  EXPECT_EQ(Prefs().GetInt(key::kOpenMenuPlay), 0);
}

TEST(Winning, RewardGameWinLeavesTheMainProgressAlone) {
  InLevel player(kWinningField, OneShot(60, [] { Prefs().SetInt(key::kOpenLevelReward, 2); }));
  // Set once the level is open, so it was entered as a main level and the flag bears on its
  // ending. The win then goes to reward level 2, and the main progress stays at 59.
  Prefs().SetInt(key::kRewardLevels, key::kYes);
  player.ShootAtAngle(90);
  player.Until("Canvas/RewardMenuComplete", kEndingSeconds);
  EXPECT_EQ(HighestLevelWon(), 59);
  EXPECT_EQ(Prefs().GetInt(key::kLastOpenedLevelRewarded), 2);
}

TEST(Winning, FirstThreeLevelsOfferNoReplay) {
  for (const int level : {2, 3, 4}) {
    Winner player(level, Saved({{key::kChangeBall, 3}}));
    player.AwaitNextButton();
    // Level 3 is the last that refuses the tap and level 4 the first that takes it, so both sides
    // of the limit are tried.
    if (level <= 3) {
      EXPECT_ANY_THROW(player.Tap("MenuComplete/Image/TryAgain")) << level;
    } else {
      player.Tap("MenuComplete/Image/TryAgain");
      player.Until("Canvas/MenuGameoverSelectBooster");
    }
  }
}

TEST(Winning, TheShareCardCallsANewBestScoreOne) {
  // One best score lies below what this win makes and the other far above it, so the mark must
  // show for the first and stay hidden for the second.
  for (const int best : {0, 999999}) {
    Winner player(60, Saved({{"Score60", best}}));
    player.Press("MenuComplete/Image/Share", kEndingSeconds);
    player.Until("SharePreview");
    EXPECT_EQ(Require("Canvas/MenuShare/Image/HighScore")->IsActive(), best == 0) << best;
  }
}

TEST(Winning, TheShareCardIsCapturedAsItIsDrawn) {
  // A frame drawn just before the capture poses the figures; the card must not depend on it.
  std::vector<std::string> cards;
  for (const bool drawnBefore : {false, true}) {
    Winner player(60);
    player.Press("MenuComplete/Image/Share", kEndingSeconds);
    if (drawnBefore) {
      player.Await("the card", [&player] { return player.Sees("MenuShare"); });
      player.Wait(0.9);
      // Draws a frame after the card has had time to come up and before Send captures it, which is
      // the one difference between the two rounds.
      player.Picture(player.DataFolder() + "/drawn.png");
    }
    player.Press("SharePreview/Image/Send");
    cards.push_back(Files().Read("screenshot.png", kAnyTestFile).value_or(""));
  }
  // Two captures that could not be read would both be empty and so equal, which is why the first
  // must hold something.
  EXPECT_FALSE(cards[0].empty());
  // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two images.
  EXPECT_TRUE(cards[0] == cards[1]);
}

TEST(Rating, FirstRequestHasNoCloseButtonAndFiveStarsEndAllRequests) {
  Winner player(10);
  player.Until("Canvas/RateComplete", kEndingSeconds);
  // The request after level 10 has no Close button, while the one after level 26 in the next test
  // does.
  EXPECT_FALSE(player.Sees("RateComplete/Image/Close"));
  player.Press("FiveStars");
  EXPECT_EQ(Prefs().GetInt(key::kRateRemove), key::kYes);
  EXPECT_THAT(player.TakeEventNames(), Contains(testing::EndsWith("/Rate5Stars")));
  player.AwaitNextButton();
  EXPECT_EQ(HighestLevelWon(), 10);
}

TEST(Rating, EveryOtherWayOutLeadsToTheCompleteScreen) {
  // Each row is one way through the popups, pressed in order. All of them must leave kRateRemove
  // at 0, unlike FiveStars, which ends the requests.
  const std::vector<std::string> ways[] = {{"RateComplete/Image/Close"},
                                           {"FewerStars", "RateFeedback/Image/Close"},
                                           {"FewerStars", "RateFeedback/Image/Feedback"}};
  for (const auto& presses : ways) {
    Winner player(26);
    for (const std::string& button : presses) player.Press(button, kEndingSeconds);
    player.AwaitNextButton();
    EXPECT_EQ(Prefs().GetInt(key::kRateRemove), 0);
  }
}

TEST(Winning, ReportsTheStarsAndTheRewardGameThatANewLevelOpens) {
  // Winning level 40, 1150 or 1450 opens a reward game and must report its number. Level 60 opens
  // none, so there the event has to be absent.
  const struct {
    int level;
    std::optional<int> game;
  } cases[] = {{40, 1}, {1150, 8}, {1450, 9}, {60, std::nullopt}};
  for (const auto& [level, game] : cases) {
    Winner player(level);
    player.AwaitNextButton();
    const auto events = player.TakeEvents();
    const auto opened = std::ranges::find(events, "rewardBtn_open", &services::local::Event::name);
    if (game) {
      ASSERT_NE(opened, events.end()) << level;
      // Doubled braces stand for single ones and {0} is filled in twice, so game 8 must give
      // {"reward_game_int":8,"reward_game":8}.
      EXPECT_EQ(opened->ParametersJson(),
                fmt::format(R"({{"reward_game_int":{0},"reward_game":{0}}})", *game));
    } else {
      EXPECT_EQ(opened, events.end()) << level;
    }
    EXPECT_TRUE(std::ranges::any_of(events, [](const services::local::Event& event) {
      return event.ParametersJson().find(R"("ParameterLevelAction":"Level_Star3")") != std::string::npos;
    })) << level;
  }
}

}  // namespace
}  // namespace glimtor
