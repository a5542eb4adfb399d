#include "scenes/rewards/rewards.h"

#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"
#include "scenes/rewards/daily.h"

namespace glimtor {

void AddMapRewards(Node canvas) {
  AddLuckyWheel(canvas);
  AddDailyCard(canvas);
  const Node game = kit::SideButton(canvas, "RewardGame", {.icon = "icons/reward-game"}).Hidden();
  game->AddChild("ArrowPosition")->Hide();
  game->AddChild("time")->AddChild("Timer");
  PutInColumn(game, Side::kLeft, 2);
}

}  // namespace glimtor
