/*
 * Sends text commands to a player and checks both the answers and what the save holds afterwards.
 * Two tests swap settings.json between a valid "{}" and a broken "{" while the player lives, so
 * that a launch fails and can later succeed. The last one kills the game while the disk is full.
 */
#include <filesystem>

#include "drive/commands.h"
#include "support/player.h"

namespace glimtor {
namespace {

namespace fs = std::filesystem;

TEST(Driver, AfterALaunchThatFailsEveryCommandAnswersAndTheDriverGoesOn) {
  const ScratchFolder folder;
  const std::string settings = folder.Put("settings.json", "{}");
  Player player({.settings = settings});
  for (const char* ending : {"close", "kill"}) {
    SCOPED_TRACE(ending);
    ASSERT_TRUE(Execute(player, "start map").ok);
    ASSERT_TRUE(Execute(player, "set int Gems 70").ok);
    ASSERT_TRUE(Execute(player, "wait 0.1").ok);
    // Broken only after the start has succeeded, so the ending command is the first to meet it.
    folder.Put("settings.json", "{");
    EXPECT_THAT(Execute(player, ending).json, testing::HasSubstr("malformed"));
    for (const char* command :
         {"state", "get Gems", "set int Gems 3", "start", "find PlayMain", "picture x.png"}) {
      EXPECT_FALSE(Execute(player, command).ok) << command;
    }
    folder.Put("settings.json", "{}");
    EXPECT_TRUE(Execute(player, "get Gems").ok);
    // The refused "set int Gems 3" must leave no trace, so the 70 stored before the ending still
    // stands.
    EXPECT_EQ(player.Coins(), 70);
    EXPECT_TRUE(Execute(player, "start map").ok);
    EXPECT_TRUE(Execute(player, "state").ok);
    ASSERT_TRUE(Execute(player, "close").ok);
  }
}

TEST(Driver, TimeAwayWhileTheLaunchCannotBeMadeReadyReachesTheNextLaunch) {
  const ScratchFolder folder;
  const std::string settings = folder.Put("settings.json", "{}");
  Player player({.settings = settings});
  ASSERT_TRUE(Execute(player, "start map").ok);
  const DateTime closed = WallClock();
  folder.Put("settings.json", "{");
  EXPECT_FALSE(Execute(player, "close").ok);
  EXPECT_TRUE(Execute(player, "away 3600").ok);
  folder.Put("settings.json", "{}");
  ASSERT_TRUE(Execute(player, "start map").ok);
  // The clock was read before the failed close, so the hour away must show in full.
  EXPECT_GE(WallClock().SecondsSince(closed), 3600);
}

TEST(Driver, AKillOnAFullDiskKeepsTheLastFrameAndLeavesNothingBehind) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  player.Wait(1);
  Prefs().SetInt(key::kGems, 70);
  player.Frame();
  // No frame follows this change, so the kill must fall back to the 70 of the frame before.
  Prefs().SetInt(key::kGems, 80);
  {
    const FullDisk full;
    const Answer killed = Execute(player, "kill");
    EXPECT_TRUE(killed.ok) << killed.json;
  }
  EXPECT_FALSE(fs::exists(player.DataFolder() + "/at-kill"));
  EXPECT_EQ(player.Coins(), 70);
  player.Start("map");
  EXPECT_EQ(player.Coins(), 70);
}

}  // namespace
}  // namespace glimtor
