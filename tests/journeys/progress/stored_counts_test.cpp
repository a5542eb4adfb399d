/*
 * Writes numbers that play could hardly reach straight into the save, then starts a scene and
 * reads back what the game has made of them. The counts are checked both as the save holds them
 * and as the screen shows them, and where a scene is checked for its texts, a number too wide for
 * its place fails the test too.
 */
#include "game/common/reward_game_levels.h"
#include "game/common/save_repair.h"
#include "game/progress/init_script.h"
#include "support/player.h"

namespace glimtor {
namespace {

constexpr int kBillion = 1'000'000'000;

void ExpectEveryTextFits() {
  for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.fits) << text.path << ": " << text.text;
}

TEST(StoredCounts, StopAtWhatTheCountersShowAndOwedRewardsPayNoMore) {
  Player player;
  player.HasWonLevels(40);
  for (const auto key : {key::kLifes, key::kColorBallBoost, key::kOwedGems, key::kOwedColorBalls,
                         key::kOwedFireBalls, key::kOwedLifes})
    Prefs().SetInt(key, kBillion);
  // A stock below zero has to count as none before the owed billion is added: -7 taken as it
  // stands would leave 999,999,993 instead of the whole billion expected below.
  Prefs().SetInt(key::kFireBallBoost, -7);
  player.Start("map");
  player.Wait(5);
  EXPECT_EQ(player.Lives(), kMostLives);
  // A stock has no bound but the one that keeps adding to it from overflowing.
  EXPECT_EQ(Prefs().GetInt(key::kColorBallBoost), kBillion);
  EXPECT_EQ(Prefs().GetInt(key::kFireBallBoost), kBillion);
  for (const auto key : {key::kOwedGems, key::kOwedColorBalls, key::kOwedFireBalls})
    EXPECT_EQ(Prefs().GetInt(key), 0) << key;

  Prefs().SetInt(key::kOpenLevel, 40);
  Prefs().SetInt(key::kColorBallBoost, 1500);
  Prefs().SetInt(key::kFireBallBoost, 0);
  player.Relaunch("game");
  player.Ready();
  EXPECT_EQ(player.Reads("Count/ColorBallBoost"), "1500");
  ExpectEveryTextFits();
}

// A stock may grow as large as a billion, and its badge on the booster's button still shows it whole.
TEST(StoredCounts, ABoosterStockOfABillionFitsItsBadge) {
  Player player;
  player.HasWonLevels(40);
  Prefs().SetInt(key::kColorBallBoost, kBillion);
  Prefs().SetInt(key::kFireBallBoost, 1'000'000);
  player.Start("game");
  player.Ready();
  EXPECT_EQ(player.Reads("Count/ColorBallBoost"), "1000000000");
  EXPECT_EQ(player.Reads("Count/FireBallBoost"), "1000000");
  ExpectEveryTextFits();
}

// Coins are kept however many there are; only what would overflow the counter is brought back.
TEST(StoredCounts, CoinsAreKeptUpToWhereTheyWouldOverflow) {
  // Two billion still fits an int, yet it comes back as kLargestCount, while a billion stays as it
  // is. Each pair gets a player of its own, so no count carries over.
  for (const auto& [stored, kept] :
       {std::pair{1'500'000, 1'500'000}, {kBillion, kBillion}, {2'000'000'000, kLargestCount}, {-3, 0}}) {
    Player player;
    player.HasWonLevels(40);
    Prefs().SetInt(key::kGems, stored);
    player.Start("map");
    player.Wait(1);
    EXPECT_EQ(player.Coins(), kept) << stored;
    ExpectEveryTextFits();
  }
}

TEST(StoredCounts, ACountdownStoredLongerThanItRunsStopsAtItsLength) {
  Player player;
  player.HasWonLevels(5);
  Prefs().SetInt(key::kLifes, 1);
  Prefs().SetFloat("RestLifeTimer", 1e9f);
  for (const char* key : {"RestLifeTimer2", "RestLifeTimer4", "RestLifeTimerCrown", "RestLifeTimerLucky"})
    Prefs().SetFloat(key, 1e9f);
  player.Start("map");
  player.Wait(5);
  const std::string nextLife = player.Reads("Canvas/Lifes/Timer");
  // Texts of the form mm:ss sort as strings in the order of their times, but only at equal length:
  // 10:00:00 would pass as less than 15:00. So the length is checked as well.
  EXPECT_EQ(nextLife.size(), 5u) << nextLife;
  EXPECT_LE(nextLife, "15:00");
  EXPECT_LE(InitScript::RestLifeTimer2.Left(), kSuperSaleSeconds);
  EXPECT_LE(InitScript::RestLifeTimer4.Left(), kRewardGameSeconds);
  EXPECT_LE(InitScript::RestLifeTimerCrown.Left(), kStreakSeconds);
  EXPECT_LE(InitScript::RestLifeTimerLucky.Left(), kWheelRestSeconds);
}

}  // namespace
}  // namespace glimtor
