#include "game/common/save_repair.h"

#include <algorithm>
#include <array>

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

using namespace key;

/// Far beyond any play, and far enough from the end of `int` to be doubled and added to.
constexpr int kLargestCount = 1'000'000'000;

constexpr std::array kCounts{kLifes,
                             kGems,
                             kFiveBallsBoost,
                             kColorBallBoost,
                             kFireBallBoost,
                             kFreePlayOnCount,
                             kStarBoxCount,
                             kOwedGems,
                             kOwedLifes,
                             kOwedUnlimitedSeconds,
                             kOwedColorBalls,
                             kOwedFireBalls,
                             kOpenLevel,
                             kLastOpenedLevel,
                             kOpenLevelReward,
                             kLastOpenedLevelRewarded,
                             kRewardGameNumber,
                             kChestLevel,
                             kSubCount,
                             kSession,
                             kCrownNumber,
                             kCharacter,
                             kCountDaily};

}  // namespace

void RepairSavedGame() {
  for (const std::string_view name : kCounts) {
    const int stored = Prefs().GetInt(name);
    const int sound = std::clamp(stored, 0, kLargestCount);
    if (sound == stored) continue;
    LogError("The stored {} was {}, and is now {}", name, stored, sound);
    Prefs().SetInt(name, sound);
  }
}

}  // namespace glimtor
