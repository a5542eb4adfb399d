/*
 * Checks the stock of lives, the countdowns that bring them back and the periods of unlimited
 * lives. A player waits, leaves the app, is killed or starts again, and the lives and the time
 * left are compared with what the clock allows. State from an earlier run is written to the
 * preferences before the start. Times are compared with a tolerance, because frames pass on the
 * way.
 */
#include "game/progress/init_script.h"
#include "game/progress/life_refill.h"
#include "game/progress/unlimited_lives.h"
#include "scenes/progress/counters.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

constexpr int kHour = 3600;

/// In a level, where no label shows a timer, with the preferences that `prepare` sets.
struct Playing : InLevel {
  explicit Playing(std::function<void()> prepare = {})
      : InLevel({"1 2 3 4"}, {.prepare = std::move(prepare)}) {}
};

// Gives back a function that holds copies of the values, because the preferences are to be written
// when the player is prepared and not when this is called.
std::function<void()> LeftWith(int lives, float seconds, const std::string& exitDate = "") {
  return [=] {
    Prefs().SetInt(key::kLifes, lives);
    Prefs().SetFloat("RestLifeTimer", seconds);
    Prefs().SetString("DateOfExit", exitDate);
  };
}

TEST(Lives, ANewPlayerHasFiveCoinsAndHasPaidForTheFirstLevel) {
  Player player;
  player.Start();
  player.Press("PlayMain");
  player.AwaitScene("game");
  EXPECT_EQ(player.Lives(), 4);
  EXPECT_EQ(player.Coins(), 5);
}

TEST(Lives, StayBetweenNoneAndTheCap) {
  Playing player;
  const auto after = [](int lives, auto operation) {
    InitScript::Lifes = lives;
    operation(*InitScript::Instance);
    return *InitScript::Lifes;
  };
  // Two lives are given back, but never beyond five: 3 becomes 5, and so does 4.
  for (const auto [before, restored] : {std::pair{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 5}}) {
    EXPECT_EQ(after(before, std::mem_fn(&InitScript::RestoreLifes)), restored);
  }
  EXPECT_EQ(after(4, [](InitScript& state) { state.AddLife(3); }), 5);
  EXPECT_EQ(after(0, [](InitScript& state) { state.SpendLife(1); }), 0);
  // A stock already above the cap is brought down to it.
  EXPECT_EQ(after(7, std::mem_fn(&InitScript::GetLife)), 5);
}

TEST(Lives, ComeBackByTheTimeAway) {
  // The first life is due after the seconds left, and a further one after every 900 more: with 300
  // left, 2000 seconds away give two, at 300 and at 1200. Once a life has come back the timer
  // begins again at 900, without the seconds left over. A clock set back by 5000 changes neither
  // lives nor timer.
  const struct {
    int lives, left, away, livesAfter, leftAfter;
  } kCases[] = {{4, 200, 100, 4, 100},  {2, 300, 400, 3, 900},  {2, 300, 2000, 4, 900},
                {2, 300, 3000, 5, 900}, {0, 900, 2800, 3, 900}, {0, 900, 3700, 4, 900},
                {0, 900, 4600, 5, 900}, {3, 200, -5000, 3, 200}};
  Playing player;
  for (const auto& [lives, left, away, livesAfter, leftAfter] : kCases) {
    SCOPED_TRACE(away);
    InitScript::Lifes = lives;
    InitScript::RestLifeTimer.Start(left);
    player.Away(away);
    player.Wait(0.1);
    EXPECT_EQ(player.Lives(), livesAfter);
    EXPECT_NEAR(InitScript::RestLifeTimer.Left(), leftAfter, 0.5);
  }
}

TEST(Lives, OneThatComesDueInALevelIsOneLifeHoweverLongAgoTheAppWasLeft) {
  Playing player(LeftWith(0, 900));
  player.Away(2000);
  ASSERT_EQ(player.Lives(), 2);
  // The next life is now two seconds off. When it comes, the 2000 seconds away have already been
  // paid with two lives and must not be counted again.
  InitScript::RestLifeTimer.Hold(2);
  player.Wait(3);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Lives, AnExitDateThatCannotBeTrueIsNoTimeAway) {
  for (const char* date : {"", "yesterday", "0001-01-01T00:00:00"}) {
    SCOPED_TRACE(date);
    Playing player(LeftWith(1, 300, date));
    EXPECT_EQ(player.Lives(), 1);
    // The timer has run only for the time played since the start.
    EXPECT_NEAR(InitScript::RestLifeTimer.Left(), 300 - Clock().Now(), 1);
  }
}

// The clock was set back while the app was closed: what it shows again has been counted already, and only
// the time played counts until it is past the exit date.
TEST(Lives, AnExitDateAheadOfTheClockCountsOnlyTheTimePlayedUntilTheClockIsPastIt) {
  // The outer lambda reads the wall clock at the moment the preferences are written, so that the
  // exit date lies an hour ahead of the player's own start.
  Playing player([] { LeftWith(1, 300, WallClock().AddSeconds(kHour).ToIso())(); });
  player.Away(kHour - 10);
  EXPECT_EQ(player.Lives(), 1);
  EXPECT_NEAR(InitScript::RestLifeTimer.Left(), 300 - Clock().Now(), 0.1);
  // Together the absences last 3700 seconds and pass the exit date by 100, so just those 100 come
  // off the 300.
  player.Away(110);
  EXPECT_NEAR(InitScript::RestLifeTimer.Left(), 200 - Clock().Now(), 1);
}

TEST(Lives, AnExitInAnotherTimeZoneCountsByTheInstant) {
  // Written with an offset of five hours, the date still names the instant 100 seconds ago. Read
  // without the offset it would be hours out and bring back lives.
  Playing player([] { LeftWith(1, 300, WallClock().AddSeconds(-100).WithOffset(-5 * kHour).ToIso())(); });
  EXPECT_EQ(player.Lives(), 1);
  EXPECT_NEAR(InitScript::RestLifeTimer.Left(), 200 - Clock().Now(), 1);
}

TEST(Lives, AKillDoesNotCreditTheTimeBeforeALifeWasSpent) {
  Playing player;
  player.Away(10);
  // An hour passes with the app open, after the exit date of the short absence. Were that date
  // still used after the kill, the hour would bring back the life that was spent at its end.
  Clock().MoveWallClock(kHour);
  player.Frame();
  InitScript::Instance->SpendLife(1);
  player.Frame();
  player.Kill();
  player.Start("game");
  EXPECT_EQ(player.Lives(), 4);
  EXPECT_NEAR(InitScript::RestLifeTimer.Left(), kSecondsPerLife, 2);
}

TEST(Countdowns, AllSixFollowTheClockOnceThroughLabelsScenesAbsenceAndRelaunch) {
  const std::array countdowns{&InitScript::RestLifeTimer,      &InitScript::RestLifeTimer2,
                              &InitScript::RestLifeTimer3,     &InitScript::RestLifeTimer4,
                              &InitScript::RestLifeTimerCrown, &InitScript::RestLifeTimerLucky};
  Playing player(LeftWith(1, 0));
  GrantUnlimitedLives(1);
  Prefs().SetInt(key::kCrownNumber, 1);
  for (Countdown* countdown : countdowns) countdown->Start(500);
  const DateTime start = WallClock();

  // Two counters show the same timer; if each label counted it down, it would run too fast.
  Assemble([] {
    for (const char* name : {"One", "Another"}) AddLivesCounter(Require("Canvas")->AddChild(name), {});
  });
  player.Wait(3.5);
  // Of the 500 seconds 496.5 are left, shown as 496 whole ones: 8 minutes and 16 seconds.
  EXPECT_EQ(player.Reads("Another/LifesUnlimited/Image/LifesTimerUnlimited"), "00:08:16");
  player.Away(100);
  LoadScene("menu");
  player.Wait(3);
  player.Relaunch("game");
  for (const Countdown* countdown : countdowns) {
    EXPECT_NEAR(countdown->Left(), 500 - WallClock().SecondsSince(start), 0.1);
  }
}

TEST(Countdowns, OneThatRanOutWhileTheAppWasClosedIsNotMistakenForAnIdleOne) {
  Playing player;
  InitScript::RestLifeTimer4.Start(50);
  player.Away(100);
  player.Relaunch("game");
  // Neither countdown has time left, so its state must tell the one that was started from the one
  // that never was.
  EXPECT_TRUE(InitScript::RestLifeTimer4.HasRunOut());
  EXPECT_TRUE(InitScript::RestLifeTimer2.IsIdle());
}

TEST(UnlimitedLives, GrantsAddUpFromTheFirstMomentAndEndInFullLives) {
  Playing player(LeftWith(0, 900));
  GrantUnlimitedLives(6005);
  GrantUnlimitedLives(6);
  player.Frame();
  player.Kill();
  player.Start("game");
  player.Away(360);
  ASSERT_TRUE(HasUnlimitedLives());
  // 6005 stands for five minutes and 6 for six hours. Together they are 21900 seconds, and 360
  // away leave 21540.
  EXPECT_NEAR(InitScript::RestLifeTimer3.Left(), 6 * kHour - 60, 2);

  player.Away(6 * kHour - 70);
  // About ten seconds are left. The stock is emptied so that the five lives below are seen to come
  // from the end of the period.
  InitScript::Lifes = 0;
  player.Wait(11);
  EXPECT_FALSE(HasUnlimitedLives());
  EXPECT_EQ(Prefs().GetInt(key::kUnlimitedLifeTime), 0);
  EXPECT_EQ(player.Lives(), 5);
}

TEST(UnlimitedLives, APeriodStoredOnlyByItsCodeGetsThatLength) {
  // 6050 is fifty minutes, 3000 seconds. 5 and 6035 are no lengths that can be granted, so they
  // give no period although the preference says there is one.
  for (const auto [code, seconds] : {std::pair{24, 24 * kHour}, {6050, 3000}, {5, 0}, {6035, 0}}) {
    SCOPED_TRACE(code);
    Playing player([code] {
      Prefs().SetInt(key::kLifesUnlimited, 1);
      Prefs().SetInt(key::kUnlimitedLifeTime, code);
    });
    EXPECT_EQ(HasUnlimitedLives(), seconds > 0);
    EXPECT_NEAR(InitScript::RestLifeTimer3.Left(), seconds, Clock().Now());
  }
}

TEST(PlayerState, FiveBallsGivesThreeShotsForOneOfTheStock) {
  Playing player([] { Prefs().SetInt(key::kFiveBallsBoost, 3); });
  const int shots = player.Shots();
  InitScript::Instance->SpendBoost(BoostType::FiveBallsBoost);
  EXPECT_EQ(player.Shots(), shots + 3);
  EXPECT_EQ(Prefs().GetInt(key::kFiveBallsBoost), 2);
}

TEST(PlayerState, ARewardedCoinIsPaidOnce) {
  Playing player([] { Prefs().SetInt(key::kRewardVideo, 1); });
  // Both runs have had the chance to pay the stored reward by now, so 5 + 1 shows that only one
  // did.
  player.Relaunch("game");
  player.Wait(0.1);
  EXPECT_EQ(player.Coins(), 6);
}

}  // namespace
}  // namespace glimtor
