#pragma once

#include <ostream>

#include "game/flyin/owed_rewards.h"
#include "game/progress/init_script.h"
#include "game/ui/escape.h"
#include "support/player.h"

namespace glimtor {

inline void PrintTo(const Goods& goods, std::ostream* out) {
  *out << goods.coins << " coins, " << goods.lives << " lives, " << goods.unlimitedSeconds << " s, "
       << goods.colorBalls << " colour balls, " << goods.fireBalls << " fire balls";
}

/// All but the lives. Unlimited time is rounded up to five minutes, as it runs down during a test.
inline Goods Holdings() {
  constexpr int kStep = 300;
  const int seconds = HasUnlimitedLives() ? InitScript::RestLifeTimer3.WholeSeconds() : 0;
  return {.coins = Prefs().GetInt(key::kGems),
          .unlimitedSeconds = (seconds + kStep - 1) / kStep * kStep,
          .colorBalls = Prefs().GetInt(key::kColorBallBoost),
          .fireBalls = Prefs().GetInt(key::kFireBallBoost)};
}

/// Starts on the main map with no coins or boosters, and closes whatever greets the player there.
inline void SettleOnMap(Player& player) {
  player.Start("map");
  player.Wait(4.5);
  while (IsAnyPopupOpen() && PressCloseButton(FrontPopup())) player.Wait(0.5);
  for (const auto stock : {key::kGems, key::kColorBallBoost, key::kFireBallBoost}) Prefs().SetInt(stock, 0);
  player.TakeEvents();
}

}  // namespace glimtor
