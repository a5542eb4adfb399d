#include "game/progress/init_script.h"
#include "game/progress/unlimited_lives.h"
#include "journeys/flyin/holdings.h"

namespace glimtor {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

struct Left {
  int lives;
  double nextLife, wheelRest, unlimited;
};

Left Now() {
  return {InitScript::Lifes, InitScript::RestLifeTimer.Left(), InitScript::RestLifeTimerLucky.Left(),
          InitScript::RestLifeTimer3.Left()};
}

/// Only the time that the clock shows beyond the latest moment it has shown has been counted.
void ExpectCountedOnly(const Left& before, double seconds) {
  const Left after = Now();
  EXPECT_EQ(after.lives, before.lives);
  EXPECT_NEAR(after.nextLife, before.nextLife - seconds, 1);
  EXPECT_NEAR(after.wheelRest, before.wheelRest - seconds, 1);
  EXPECT_NEAR(after.unlimited, before.unlimited - seconds, 1);
  EXPECT_TRUE(HasUnlimitedLives());
}

/// Two lives short, the wheel resting and an hour of unlimited lives running, on the map.
void ArriveCounting(Player& player) {
  player.HasWonLevels(12);
  Prefs().SetInt(key::kLifes, 3);
  SettleOnMap(player);
  InitScript::RestLifeTimerLucky.Start(600);
  GrantUnlimitedLives(1);
  player.Wait(1);
}

TEST(Clock, TimeThatRanBackwardsIsCountedOnceWhileTheGameRuns) {
  Player player;
  ArriveCounting(player);
  const Left before = Now();
  player.Away(-kHour);
  player.Wait(1);
  player.Away(kHour);
  player.Wait(1);
  ExpectCountedOnly(before, 2);
  player.Away(100);
  ExpectCountedOnly(before, 102);
}

TEST(Clock, TimeThatRanBackwardsIsCountedOnceAcrossLaunches) {
  Player player;
  ArriveCounting(player);
  const Left before = Now();
  const DateTime start = WallClock();
  player.Quit();
  player.Away(-kHour);
  player.Start("map");
  player.Wait(1);
  player.Quit();
  player.Away(kHour);
  player.Start("map");
  ExpectCountedOnly(before, WallClock().SecondsSince(start));
}

TEST(Clock, TimeGoesOnWhileTheGameRunsWithTheClockBehind) {
  Player player;
  ArriveCounting(player);
  const Left before = Now();
  player.Away(-kHour);
  player.Wait(60);
  ExpectCountedOnly(before, 60);
  // Across a launch too, while the clock is still behind the latest moment.
  player.Quit();
  player.Start("map");
  player.Wait(30);
  ExpectCountedOnly(before, 90);
  // An hour later by the clock, only the time played has passed.
  player.Away(kHour);
  ExpectCountedOnly(before, 90);
}

/// Stores `moment` as the latest moment counted and, unless `latestOnly`, as every moment that the game
/// stores, as a clock would have left them that read that time.
void StoreMoments(const std::string& moment, bool latestOnly) {
  Prefs().SetString(key::kLatestCountedTime, moment);
  if (latestOnly) return;
  for (const char* exit : {"DateOfExit", "DateOfExit3", "DateOfExitLucky"}) Prefs().SetString(exit, moment);
  Prefs().SetString(key::kLastRewardTime, moment);
}

/// Ahead of the clock that a player starts with.
std::string Ahead(double seconds) {
  return DateTime::ParseIso(DriverOptions().now, 0)->AddSeconds(seconds).ToIso();
}

TEST(Clock, ALatestMomentFarAheadOrDamagedHoldsBackNoTimeThatThePlayerPlays) {
  const struct {
    std::string moment;
    bool latestOnly;
  } cases[] = {{Ahead(3 * 365 * kDay), true}, {Ahead(3 * 365 * kDay), false}, {Ahead(30 * kDay), false},
               {Ahead(1e13), true},           {"not a moment", true},         {"9999-99-99T99:99:99", true}};
  for (const auto& [moment, latestOnly] : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", moment, latestOnly ? "the latest moment alone" : "all moments"));
    Player player;
    ArriveCounting(player);
    const Left before = Now();
    player.Quit();
    StoreMoments(moment, latestOnly);
    player.Start("map");
    player.Wait(30);
    ExpectCountedOnly(before, 30);
    player.Away(100);
    ExpectCountedOnly(before, 130);
  }
}

/// Closes whatever greets the player on arrival until the cards come, if they do.
bool OffersTheCards(Player& player) {
  player.Wait(4.5);
  while (!player.Sees("DailyReward") && IsAnyPopupOpen() && PressCloseButton(FrontPopup())) player.Wait(0.5);
  return player.Sees("DailyReward");
}

void ClaimTheCard(Player& player) {
  ASSERT_TRUE(OffersTheCards(player));
  player.Press("DailyReward/Image/Card2");
  player.Press("DailyReward/Image/Claim");
  player.Wait(3);
}

TEST(Clock, ADayThatRanBackwardsBringsNoSecondCard) {
  Player player;
  player.HasWonLevels(12);
  Prefs().SetString(key::kLastRewardTime, WallClock().AddSeconds(-2 * kDay).ToIso());
  player.Start("map");
  player.Wait(2);
  player.Away(-kDay);
  player.Relaunch("map");
  ClaimTheCard(player);
  const int coins = player.Coins();

  player.Away(kDay);
  player.Relaunch("map");
  EXPECT_FALSE(OffersTheCards(player));
  player.Away(kDay);
  player.Relaunch("map");
  ClaimTheCard(player);
  EXPECT_GT(player.Coins(), coins);
}

TEST(Clock, ADayThatAClockFarAheadStoredStillEnds) {
  Player player;
  player.HasWonLevels(12);
  StoreMoments(Ahead(365 * kDay), false);
  player.Start("map");
  EXPECT_FALSE(OffersTheCards(player));
  player.Away(kDay);
  player.Relaunch("map");
  ClaimTheCard(player);
}

}  // namespace
}  // namespace glimtor
