/*
 * Builds the reward strip for a level's panel in its plain, won and lost forms, with level 4 as
 * the chosen one. The level before is ticked in all three and the one after stays hidden. Level 4
 * itself is ticked only when won, and named in the mark only when lost.
 */
#include "scenes/progress/reward_progress.h"
#include "support/player.h"

namespace glimtor {
namespace {

TEST(RewardProgress, TicksTheWonLevelsAndMarksALostOne) {
  const struct {
    std::string_view panel;
    bool ticksChosen, marksLoss;
  } kCases[] = {
      {"InfoLevel", false, false}, {"InfoLevel_complete", true, false}, {"InfoLevel_gameover", false, true}};
  Player player;
  player.Start();
  Prefs().SetInt(key::kOpenLevelReward, 4);
  for (const auto& [panel, ticksChosen, marksLoss] : kCases) {
    SCOPED_TRACE(panel);
    Node strip;
    Assemble([&] { strip = AddRewardProgress(Require("Canvas"), panel, {}); });
    EXPECT_TRUE(strip->Child("level3/tick")->IsShown());
    EXPECT_EQ(strip->Child("level4/tick")->IsShown(), ticksChosen);
    EXPECT_FALSE(strip->Child("level5")->IsShown());
    EXPECT_EQ(strip->Child("failed")->IsShown(), marksLoss);
    if (marksLoss) EXPECT_EQ(TextOf(strip->Child("failed/levelText")), "4");
  }
}

}  // namespace
}  // namespace glimtor
