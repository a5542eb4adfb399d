/*
 * Writes the preferences of a player who is past the first levels, so that a launch afterwards
 * starts from there.
 */
#include "drive/saves.h"

#include "game/common/common.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"

namespace glimtor {

void PretendLevelsWon(int count) {
  // With a count of 3, levels 1 to 3 get full stars, the last opened level is 3 and the open one
  // is 4. A count of 0 writes no stars and opens level 1.
  for (int level = 1; level <= count; ++level) Prefs().SetInt(MainStarsKey(level), kMostStars);
  Prefs().SetInt(key::kLastOpenedLevel, count);
  Prefs().SetInt(key::kOpenLevel, count + 1);
  for (const auto name : {key::kLaunched, key::kMusic, key::kSound}) Prefs().SetInt(name, 1);
  for (const auto name : {key::kLifes, key::kGems, key::kFirstPlay, key::kGdpr}) Prefs().SetInt(name, 5);
  for (const auto name : {key::kStarBoxTutorial, key::kLevelBoxTutorial, key::kLuckTuto,
                          key::kFiveBallTutorial, key::kDailyRewardFirstUse}) {
    Prefs().SetInt(name, 1);
  }
  Prefs().SetInt(key::kBoostTutorial, 4);
  Prefs().SetString(key::kLastRewardTime, WallClock().ToIso());
}

}  // namespace glimtor
