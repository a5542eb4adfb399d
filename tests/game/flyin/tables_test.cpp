/*
 * Checks small tables and conversions: clocks for durations, codes for gifts of time, the pool of
 * rewards and the levels of the milestones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "game/common/gift.h"
#include "game/flyin/labels.h"
#include "game/rewards/level_box.h"
#include "game/rewards/reward_pool.h"

namespace glimtor {
namespace {

TEST(DurationClocks, GiveMinutesOrWholeHours) {
  const struct {
    int minutes;
    const char* clock;
  } cases[]{{5, "05:00"}, {59, "59:00"}, {60, "01:00:00"}, {90, "01:00:00"}, {720, "12:00:00"}};
  // From an hour on the odd minutes are dropped, so 90 reads as one hour.
  for (const auto& [minutes, clock] : cases) EXPECT_EQ(DurationClock(minutes), clock);
}

TEST(GiftCodes, GoBothWays) {
  for (const int hours : {1, 2, 3, 4, 6, 8, 10, 12, 24})
    EXPECT_EQ(SecondsOfGiftCode(GiftCodeOfHours(hours)), hours * 3600);
  EXPECT_EQ(GiftCodeOfHours(0), 0);
  // A number that is no gift's code gives no time.
  EXPECT_EQ(SecondsOfGiftCode(3), 0);
}

TEST(GiftPool, DrawsEveryRowAndOnlyTimeThatChestsPay) {
  std::vector<Gift> drawn;
  // Draws are random, so 500 are taken to make it very unlikely that a row never comes up.
  for (int i = 0; i < 500; ++i) drawn.push_back(RewardPool::generateReward());
  for (const Gift& gift : RewardPool::Rewards) {
    EXPECT_NE(std::ranges::find(drawn, gift), drawn.end());
    EXPECT_TRUE(gift.giftCode == 0 || IsPaidByChests(gift.giftCode));
  }
}

TEST(Milestones, AreNeverReadBeyondTheirList) {
  EXPECT_EQ(MilestoneAt(3, false), 110);
  EXPECT_EQ(MilestoneAt(3, true), 65);
  for (const bool subscriber : {false, true}) {
    // An index outside the list is held to its ends, so -1 gives the first milestone and INT_MAX
    // the last.
    EXPECT_EQ(MilestoneAt(-1, subscriber), 20);
    EXPECT_EQ(MilestoneAt(INT_MAX, subscriber), 4010);
  }
}

TEST(Milestones, TheNextLiesAheadAndNoneIsSkipped) {
  for (const bool subscriber : {false, true}) {
    for (int level = 1; level <= 2005; ++level) {
      const int next = FirstMilestoneAfter(level, subscriber);
      ASSERT_GT(MilestoneAt(next, subscriber), level);
      // Index 0 has no milestone before it; for a later one, the milestone before must not lie
      // ahead of the level too.
      ASSERT_TRUE(next == 0 || MilestoneAt(next - 1, subscriber) <= level) << level;
    }
  }
}

}  // namespace
}  // namespace glimtor
