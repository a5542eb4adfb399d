#include "game/rewards/daily_reward_manager.h"

#include "game/common/keys.h"

namespace glimtor {

bool DailyRewardManager::isDailyRewardAvailable() {
  const DateTime now = WallClock();
  const auto last = DateTime::ParseIso(Prefs().GetString(key::kLastRewardTime), now.UtcOffsetSeconds());
  return !last || now.Date() > last->WithOffset(now.UtcOffsetSeconds()).Date();
}

}  // namespace glimtor
