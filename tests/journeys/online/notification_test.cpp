/*
 * Checks which notices the game schedules by searching the parameters of its "schedule" events for
 * their text. Each test pairs a state that must schedule the notice with one that must not,
 * expecting 1 and 0, and starts a new Player for both.
 */
#include "game/progress/unlimited_lives.h"
#include "game/ui/windows_manager.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;
using Notices = OnlineJourney;

TEST_F(Notices, FirstShowingOfTheMapSchedulesTheRewardGameNotice) {
  for (const auto [level, count] : {std::pair{40, 1}, {41, 0}}) {
    Player player;
    player.HasWonLevels(level);
    player.Start("map");
    player.Wait(1);
    EXPECT_THAT(Sent(player, "schedule"), Contains(HasSubstr("Last 24 hours")).Times(count)) << level;
    // The preference is set at level 41 too, where no notice was scheduled, so it does not tell
    // whether one was.
    EXPECT_EQ(Prefs().GetInt(key::kRewardNot), key::kYes);
  }
}

TEST_F(Notices, OnlySomePeriodsOfUnlimitedLivesAnnounceTheirEnd) {
  for (const auto [hours, count] : {std::pair{6, 1}, {2, 0}}) {
    Player player;
    player.HasWonLevels(12);
    player.Start("map");
    GrantUnlimitedLives(hours);
    LoadScene("map");
    player.Wait(1);
    EXPECT_THAT(Sent(player, "schedule"), Contains(HasSubstr("Last 1 hour")).Times(count)) << hours;
  }
}

TEST_F(Notices, GameOverWithoutLivesPromisesANewOne) {
  for (const auto [lives, count] : {std::pair{0, 1}, {1, 0}}) {
    Player player;
    player.HasWonLevels(11);
    player.Start("game");
    player.Wait(1);
    Prefs().SetInt(key::kLifes, lives);
    QueuePopup("MenuGameOver", DontWait);
    player.Wait(1);
    EXPECT_THAT(Sent(player, "schedule"), Contains(HasSubstr("Here is a new life")).Times(count)) << lives;
  }
}

}  // namespace
}  // namespace glimtor
