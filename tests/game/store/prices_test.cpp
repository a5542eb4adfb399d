/*
 * Checks the crossed-out price beside a reduced one, and which campaign runs at a level.
 */
#include "game/store/prices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/store/campaigns.h"

namespace glimtor {
namespace {

TEST(CrossedOutPrice, IsRoundedToCentsAndWrittenTheLocalWay) {
  EXPECT_EQ(CrossedOutPrice(0.99, 50, "USD", "en_US"), "1.98USD");
  // The percentage is the share still paid: 6.99 / 0.70 is 9.986, rounded to 9.99 and written with
  // the locale's comma.
  EXPECT_EQ(CrossedOutPrice(6.99, 70, "EUR", "de_DE"), "9,99EUR");
  EXPECT_EQ(CrossedOutPrice(99.99, 40, "USD", "en_US"), "249.98USD");
  EXPECT_EQ(CrossedOutPrice(0.30, 60, "GBP", "C"), ".50GBP");
  EXPECT_EQ(CrossedOutPrice(kDearestPrice, 1, "KRW", "ko_KR"), "100000000000.00KRW");
}

TEST(CrossedOutPrice, IsLeftOutForAPriceOrShareNoStoreCouldHave) {
  // Prices that are not above zero, not finite or too high give an empty text, as do shares
  // outside 1 to 100.
  const std::pair<double, int> cases[] = {{1e15, 50},     {-1, 50},  {0, 50},    {std::nan(""), 50},
                                          {HUGE_VAL, 50}, {0.99, 0}, {0.99, -5}, {0.99, 101}};
  for (const auto& [price, percent] : cases)
    EXPECT_EQ(CrossedOutPrice(price, percent, "USD", "en_US"), "") << price << " at " << percent;
}

TEST(Campaigns, TakeTurnsAlongTheirLevelRanges) {
  const std::pair<int, int> cases[] = {{11, 0},  {12, 1},  {15, 1},  {16, 0},   {100, 2},
                                       {160, 3}, {310, 4}, {410, 1}, {1420, 2}, {1421, 0}};
  // Here 0 stands for no campaign, as at 11 and 16, on either side of the first range.
  for (const auto& [level, campaign] : cases) EXPECT_EQ(CampaignAt(level).value_or(0), campaign) << level;
}

}  // namespace
}  // namespace glimtor
