#include "scenes/rewards/rewards.h"

#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"

namespace glimtor {

void AddMapRewards(Node canvas) {
  PutInColumn(
      kit::SideButton(canvas, "LuckyWheelMapButton", {.icon = "icons/wheel", .label = Phrase("SPIN")}),
      Side::kLeft, 1);
  const Node game = kit::SideButton(canvas, "RewardGame", {.icon = "icons/reward-game"}).Hidden();
  game->AddChild("ArrowPosition")->Hide();
  game->AddChild("time")->AddChild("Timer");
  PutInColumn(game, Side::kLeft, 2);
}

}  // namespace glimtor
