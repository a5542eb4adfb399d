/*
 * Answers questions about saved progress by reading the preference store on each call, so nothing
 * here can go stale. `InRewardGame` decides whether `ChosenLevel` and `StarsKey` look at the
 * reward game or the main one.
 */
#include "game/common/saved_game.h"

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {

bool InRewardGame() { return Prefs().GetInt(key::kRewardLevels) == key::kYes; }

int RewardGameNumber() {
  // The stored number rises when a game opens and again when it closes.
  const int stored = Prefs().GetInt(key::kRewardGameNumber);
  // Rounds up, so the number holds while a game is open and after it closes: 3/2 + 1 = 2 and 4/2 +
  // 0 = 2.
  return stored / 2 + stored % 2;
}

int ChosenLevel() { return Prefs().GetInt(InRewardGame() ? key::kOpenLevelReward : key::kOpenLevel); }
int HighestLevelWon() { return Prefs().GetInt(key::kLastOpenedLevel); }

// Pads to three digits: level 7 gives "Level.007.StarsCount", and level 2004 simply takes four.
std::string MainStarsKey(int level) { return fmt::format("Level.{:03}.StarsCount", level); }
std::string RewardStarsKey(int level) { return fmt::format("R_Level.{:03}.StarsCount", level); }
std::string StarsKey(int level) { return InRewardGame() ? RewardStarsKey(level) : MainStarsKey(level); }

void ResetRewardGameProgress() {
  for (int level = 1; level <= kLevelsPerRewardGame; ++level) Prefs().SetInt(RewardStarsKey(level), 0);
  Prefs().SetInt(key::kLastOpenedLevelRewarded, 0);
}

bool HasUnlimitedLives() { return Prefs().GetInt(key::kLifesUnlimited) == 1; }
bool AreAdsRemoved() {
  return Prefs().GetInt(key::kRemoveAds) != 0 || Prefs().GetInt(key::kRemoveAdsSubs) != 0;
}

}  // namespace glimtor
