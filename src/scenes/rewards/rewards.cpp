/*
 * Passes one canvas to the three builders, which hand nothing to each other here.
 */
#include "scenes/rewards/rewards.h"

#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"
#include "scenes/rewards/daily.h"
#include "scenes/rewards/reward_game.h"

namespace glimtor {

void AddMapRewards(Node canvas) {
  AddLuckyWheel(canvas);
  AddDailyCard(canvas);
  AddRewardGameEntry(canvas);
}

}  // namespace glimtor
