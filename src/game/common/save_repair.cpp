/*
 * Brings stored counts back into their allowed range. `RepairSavedGame` walks a table of keys,
 * each with its own upper limit, and rewrites only the values that lie outside. Keys that are not
 * in the table are left alone.
 */
#include "game/common/save_repair.h"

#include <algorithm>
#include <array>

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

using namespace key;

// The lower limit is 0 for every key, so only the upper one is kept; it must not be negative, or
// the clamp has no valid range.
struct Bound {
  std::string_view key;
  int most;
};

constexpr auto kCounts = std::to_array<Bound>({
    {kLifes, kMostLives},
    {kGems, kMostCoins},
    {kFiveBallsBoost, kLargestCount},
    {kColorBallBoost, kLargestCount},
    {kFireBallBoost, kLargestCount},
    {kOwedGems, kMostCoins},
    {kOwedLifes, kMostLives},
    {kOwedUnlimitedSeconds, kMostOwedUnlimitedSeconds},
    {kOwedColorBalls, kLargestCount},
    {kOwedFireBalls, kLargestCount},
    {kFreePlayOnCount, kLargestCount},
    {kStarBoxCount, kLargestCount},
    {kOpenLevel, kLargestCount},
    {kLastOpenedLevel, kLargestCount},
    {kOpenLevelReward, kLargestCount},
    {kLastOpenedLevelRewarded, kLargestCount},
    {kRewardGameNumber, kLargestCount},
    {kChestLevel, kLargestCount},
    {kSubCount, kLargestCount},
    {kSession, kLargestCount},
    {kCrownNumber, kLargestCount},
    {kCharacter, kLargestCount},
    {kCountDaily, kLargestCount},
});

}  // namespace

void RepairSavedGame() {
  for (const auto& [name, most] : kCounts) {
    const int stored = Prefs().GetInt(name);
    const int sound = std::clamp(stored, 0, most);
    // A stored -4 becomes 0 and a value above `most` becomes `most`; one in range is neither
    // logged nor written.
    if (sound == stored) continue;
    LogError("The stored {} was {}, and is now {}", name, stored, sound);
    Prefs().SetInt(name, sound);
  }
}

}  // namespace glimtor
