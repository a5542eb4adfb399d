/*
 * Lets the automated runs play the game by themselves and records which levels they enter. A
 * callback on each loaded scene notes the chosen level, and comparing that list with the expected
 * one reveals skipped, repeated and misordered levels alike. The flag kAutomatedTest tells whether
 * a run is still on.
 */
#include <numeric>

#include "journeys/testpanel/tester.h"

namespace glimtor {
namespace {

using testing::StartsWith;

bool IsRunOn() { return Prefs().GetInt(key::kAutomatedTest) == 1; }

void StartMainRun(Tester& tester) {
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  tester.Press("StartAutomatedTest");
}

TEST(MainRun, WinsThirtyLevelsInTurnAndStopsWhenTheAppIsPaused) {
  Tester tester(0);
  for (const auto hint :
       {key::kBoostTutorial, key::kStarBoxTutorial, key::kLevelBoxTutorial, key::kLastRewardTime}) {
    Prefs().DeleteKey(hint);
  }
  std::vector<int> played, expected(30);
  std::iota(expected.begin(), expected.end(), 1);
  StartMainRun(tester);
  // Added after the run has started and still in time for its first level, as the expected list
  // begins with 1.
  SceneLoaded().Add({Require("TestManager"), [&played] {
                       if (InGameScene()) played.push_back(ChosenLevel());
                     }});
  tester.Await("thirty wins", [] { return HighestLevelWon() == 30; }, 400);
  EXPECT_EQ(played, expected);
  EXPECT_FALSE(Files().Exists("reports/0001/report.txt"));

  // Being away must end the run and set the clock back to normal speed. The further 20 seconds
  // then show that no new level begins.
  tester.Away(1);
  EXPECT_FALSE(IsRunOn());
  EXPECT_EQ(Clock().TimeScale(), 1);
  tester.Wait(20);
  EXPECT_EQ(played, expected);
}

TEST(MainRun, ReportsBrokenLevelsAndGoesOn) {
  Tester tester(59);
  const std::string head = "SIZE 11/70\nLIMIT 0/5\nCOLOR LIMIT 3\nSTARS 1/2/3\n";
  // One 0 among the eleven places is a gap in the top row, which is to be reported; the level
  // after it holds no ball at all.
  tester.Overlay("Levels/60", "MODE 0\n" + head + "1 1 1 1 1 0 2 2 2 2 2\n");
  tester.Overlay("Levels/61", "MODE 0\n" + head + "0 0 0 0 0 0 0 0 0 0 0\n");
  StartMainRun(tester);
  // Starting from 59 wins, 62 means that both broken levels were passed, and the sound level 62 as
  // well.
  tester.Await("three wins", [] { return HighestLevelWon() == 62; }, 60);
  EXPECT_THAT(Files().Read("reports/0001/report.txt", kAnyTestFile).value(),
              StartsWith("Top row missing at level: 60\n"));
  EXPECT_THAT(Files().Read("reports/0002/report.txt", kAnyTestFile).value(),
              StartsWith("No ball at level: 61\n"));
  EXPECT_FALSE(Files().Exists("reports/0003/report.txt"));

  tester.AwaitScene(scene::kMap);
  tester.OpenTab("MapGeneric");
  tester.Press("ResetAutomatedTest");
  EXPECT_FALSE(IsRunOn() || AreAdsRemoved());
}

TEST(RewardRun, PlaysEachOfTheLevelsOnceAndEndsOnTheMap) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMap);
  std::vector<std::pair<int, int>> played, expected;
  // Builds the order of play: the levels of game 1 from the first to the last, then those of game
  // 2, and so on.
  for (int game = 1; game <= kRewardGameCount; ++game) {
    for (int level = 1; level <= kLevelsPerRewardGame; ++level) expected.emplace_back(game, level);
  }
  SceneLoaded().Add({Require("TestManager"), [&played] {
                       if (InGameScene()) played.emplace_back(RewardGameNumber(), ChosenLevel());
                     }});
  tester.OpenTab("RewardGeneric");
  tester.Press("StartRewardAutomation");
  tester.Await("the end of the run", [] { return !IsRunOn(); }, 1500);
  tester.AwaitScene(scene::kMap);
  EXPECT_EQ(played, expected);
  // The 50 levels that the tester began with: playing the reward games must not add to the main
  // progress.
  EXPECT_EQ(HighestLevelWon(), 50);
  EXPECT_FALSE(InRewardGame() || AreAdsRemoved() || Files().Exists("reports/0001/report.txt"));
}

}  // namespace
}  // namespace glimtor
