#include "game/rewards/reward_timer.h"

#include "engine/ui/text.h"
#include "game/common/countdown.h"
#include "game/common/order.h"
#include "game/common/reward_game_levels.h"
#include "game/progress/init_script.h"
#include "game/rewards/reward_game.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"

namespace glimtor {

int RewardTimer::Number() const { return InitScript::RestLifeTimer4.WholeSeconds(); }

void RewardTimer::Write(Text& text, int seconds) const { text.SetText(HoursMinutesAndSeconds(seconds)); }

// Before the map looks for a game to open, which has to find the old one over.
int RewardWindow::Order() const { return order::kPlayerState + 1; }

void RewardWindow::Update() {
  if (!IsRewardGameOpen()) return;
  InitScript::RestLifeTimer4.StartIfIdle(kRewardGameSeconds);
  // A player who has set off for the reward map was in time.
  if (!InitScript::RestLifeTimer4.HasRunOut() || IsLoading()) return;
  checkRG_number();
  UnqueuePopup("RewardPopup");
  InCanvas("RewardGame/time/Timer")->Show();
}

}  // namespace glimtor
