// What follows a win and a loss, and the Escape key on the way.

#include "engine/storage/app_files.h"
#include "journeys/level/levels.h"

namespace glimtor {
namespace {

using testing::Contains;

TEST(Winning, EveryBallPaysBeforeTheScoreIsStored) {
  InLevel player({"1 0 3 3 3 3 3 3"}, {.launcher = BallColor::red, .shots = 9});
  Win(player);
  player.Until("LevelCleared");
  // This is read as soon as the banner is up, as the reference for the live score at the end.
  const int stored = Prefs().GetInt("Score60");
  EXPECT_GE(stored, 4 * mainscript::Instance->winBallScore);
  EXPECT_THAT(AllWithTag("WinBall"), testing::IsEmpty());
  // A ball that still had to pay would do so within these three seconds, and the live score would
  // then run past the stored one.
  player.Wait(3);
  EXPECT_EQ(*mainscript::score, stored);
}

TEST(Winning, AGoalThatCountsJustAfterTheLastShotWinsOnce) {
  InLevel player({"0", "0", "0", "0", "0", "0", "0 0 0 0 0 7 3"},
                 {.mode = ModeGame::Rounded, .prepare = [] { Prefs().SetInt(key::kLifes, 2); }});
  RunOutOfShots(player);
  // The level is already at GameOver here and its goal is met by hand afterwards, so the win
  // depends on the goal being looked at once more before the loss becomes final.
  mainscript::Instance->TargetCounter = 1;
  player.Until("MenuComplete");
  // The two lives that prepare stored must have become exactly three; the number is checked, not
  // just a gain, so that a win counted twice can show.
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_FALSE(player.Sees("MenuPreGameOver"));
}

TEST(Winning, AWallsGoalIsLookedAtAgainBeforeTheLevelIsLost) {
  InLevel player(kOneShotWall, {.prepare = [] { Prefs().SetInt(key::kLifes, 2); }});
  RunOutOfShots(player);
  // As above, the goal is met after the loss was noticed, this time with the full count that a
  // Vertical level asks for.
  mainscript::Instance->TargetCounter = kVerticalGoal;
  player.Until("MenuComplete");
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Winning, LeadsToTheScreenThatTheLevelCallsFor) {
  struct Case {
    int level;
    // The name of a preference that is set to kYes before the win. "none" fills the place where a
    // case needs no flag.
    std::string_view flag;
    std::string_view screen;
    int crown;
  };
  for (const Case& c : {Case{60, "none", "MenuComplete", 3}, Case{110, "none", "RateComplete", 2},
                        Case{110, key::kRateRemove, "MenuComplete", 3}, Case{133, "none", "RemoveAdsShop", 2},
                        Case{133, key::kRemoveAdsSubs, "MenuComplete", 3}}) {
    SCOPED_TRACE(fmt::format("level {} with {}", c.level, c.flag));
    InLevel player(kOneShotWall, {.launcher = BallColor::red, .shots = 2, .number = c.level});
    Prefs().SetInt(c.flag, key::kYes);
    Prefs().SetInt(key::kCrownNumber, 2);
    Win(player);
    player.Until(c.screen);
    // From 2, the crown number has gone up to 3 by the time MenuComplete stands, while
    // RateComplete and RemoveAdsShop come up with it still at 2.
    EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), c.crown);
  }
}

TEST(Winning, KeepsABetterResultAndReportsAMilestone) {
  // The stored best fits these thresholds: 95000 lies between 90000 and 99000, which makes two
  // stars. The win played here has to stay below 90000, or it would be no worse result to turn
  // down.
  InLevel player(kOneShotWall,
                 {.launcher = BallColor::red, .shots = 2, .stars = "10/90000/99000", .number = 70});
  Prefs().SetInt(MainStarsKey(70), 2);
  Prefs().SetInt("Score70", 95000);
  Win(player);
  player.Until("MenuComplete");
  EXPECT_EQ(Prefs().GetInt(MainStarsKey(70)), 2);
  EXPECT_EQ(Prefs().GetInt("Score70"), 95000);
  EXPECT_FALSE(player.Sees("HighScore"));
  EXPECT_THAT(player.TakeEventNames(), Contains("attribution/level_70"));
}

// Puts the player into level 3 of reward game 1, with level 2 won at three stars and 59 levels of
// the main game behind. The preferences are written before the game scene is loaded, so that it
// finds them when it starts.
class RewardLevel : public testing::Test {
 protected:
  RewardLevel() {
    player.HasWonLevels(59);
    // The 1 and the 3 in this name match kRewardGameNumber and kOpenLevelReward below; change them
    // together, or the wall is not the one that is loaded.
    player.Overlay("RewardLevels_1/3",
                   InLevel::LevelText(kOneShotWall, {.launcher = BallColor::red, .shots = 2}));
    player.Start();
    Prefs().SetInt(key::kRewardLevels, key::kYes);
    Prefs().SetInt(key::kRewardGameNumber, 1);
    Prefs().SetInt(key::kOpenLevelReward, 3);
    Prefs().SetInt(key::kLastOpenedLevelRewarded, 2);
    Prefs().SetInt(RewardStarsKey(2), 3);
    LoadScene(scene::kGame);
    player.AwaitScene(scene::kGame);
    player.Ready();
  }

  Player player;
};

TEST_F(RewardLevel, AWinLeavesTheMainGamesRecordsAlone) {
  EXPECT_TRUE(player.Sees("Rooster"));
  // The fixture holds a Player, which Win() does not accept, so the shot is aimed at a point
  // instead of a cell.
  player.Shoot({0, 4});
  player.Await("the stars", [] { return Prefs().GetInt(RewardStarsKey(3)) > 0; });
  // The stars are awaited first; the extra second leaves time for the other records, wanted or
  // not, to be written before they are read.
  player.Wait(1);
  EXPECT_EQ(Prefs().GetInt(key::kLastOpenedLevelRewarded), 3);
  EXPECT_EQ(Prefs().GetInt("Score3"), 0);
}

TEST_F(RewardLevel, ShowsNeitherTheScoreNorItsBar) {
  EXPECT_FALSE(InCanvas("Scores")->IsShown());
  EXPECT_FALSE(InCanvas("ProgressBar")->IsShown());
  EXPECT_EQ(player.Reads("ScorePlate/Level"), "LEVEL 3");
}

// Each of the ten levels is reset, and the log says so for each.
TEST_F(RewardLevel, QuittingTheAppForfeitsTheGame) {
  player.Relaunch();
  EXPECT_EQ(Prefs().GetInt(key::kLastOpenedLevelRewarded), 0);
  EXPECT_EQ(Prefs().GetInt(RewardStarsKey(2)), 0);
  // A log that cannot be read becomes an empty text, which fails at the count below.
  const std::string log = AppFiles(player.DataFolder()).Read("glimtor.log", kAnyTestFile).value_or("");
  const std::string line = "Mainscript OnApplicationQuit Reward Game Sıfırlanıyor.";
  int lines = 0;
  // The search resumes one character after each hit, so the loop ends when no further line is
  // found.
  for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
  EXPECT_EQ(lines, kLevelsPerRewardGame);
}

TEST(Losing, ShotsThatArriveDuringTheBannerLetPlayGoOn) {
  InLevel player(kOneShotWall, {.launcher = BallColor::red});
  RunOutOfShots(player);
  player.Until("OutOfMoves");
  // The status is GameOver and the banner is up, yet two new shots must still turn the loss back
  // into play.
  LevelData::AddShots(2);
  player.Ready();
  EXPECT_FALSE(player.Sees("MenuPreGameOver"));
}

TEST(EscapeInALevel, PausesAndResumes) {
  InLevel player(kOneShotWall);
  player.Escape();
  EXPECT_TRUE(player.Sees("Canvas/Quit"));
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Pause);
  player.Escape();
  player.Ready();

  // Besides ending the pause, Escape has to close the settings when they were opened from within
  // the level.
  player.Press("Canvas/Settings");
  player.Until("MenuSettings");
  player.Escape();
  player.Ready();
}

TEST(EscapeInALevel, PressedAllTheTimeAfterAWinReachesTheMapWithTheWinRecorded) {
  for (const int level : {60, 110, 133, 4500}) {
    SCOPED_TRACE(level);
    InLevel player(kOneShotWall, {.launcher = BallColor::red, .shots = 2, .number = level});
    Win(player);
    // Escape pauses a level that is still being played, so the presses wait until the win has
    // begun.
    player.Await("the win", [] { return GamePlay::Instance->winStarted; });
    // The bound turns a screen that Escape cannot leave into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 1500 && InGameScene(); ++i) player.Escape();
    EXPECT_TRUE(OnMainMap());
    EXPECT_EQ(HighestLevelWon(), level);
  }
}

TEST(EscapeInALevel, PressedAllTheTimeAfterALossReachesTheMapWithoutAnAdForASubscriber) {
  InLevel player(kOneShotWall);
  Prefs().SetInt(key::kRemoveAdsSubs, key::kYes);
  Prefs().SetInt(key::kAdShowFunc, 1);
  RunOutOfShots(player);
  for (int i = 0; i < 600 && InGameScene(); ++i) {
    player.Escape();
    // Checked after each press, since the next Escape might close an ad again and hide that it was
    // there.
    ASSERT_FALSE(player.Sees("System/Ad"));
  }
  EXPECT_TRUE(OnMainMap());
  // The lost level is number 60, so the record stays at the 59 won before it.
  EXPECT_EQ(HighestLevelWon(), 59);
}

}  // namespace
}  // namespace glimtor
