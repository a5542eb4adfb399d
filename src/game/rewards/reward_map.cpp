/*
 * Switches to the reward game's mode on arrival, reports the visit and brings the player's pin to
 * the next level. All of it goes by one saved count of levels won; once that is full, the gift
 * popup takes the place of the next offer.
 */
#include "game/rewards/reward_map.h"

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/order.h"
#include "game/common/saved_game.h"
#include "game/progress/init_script.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "game/progress/main_icon_move.h"
#include "game/progress/map_level.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kOfferDelay = 1;

// The clamp keeps the pin's target between level 1 and one past the last, whatever was saved.
int LevelsWon() { return std::clamp(Prefs().GetInt(key::kLastOpenedLevelRewarded), 0, kLevelsPerRewardGame); }

}  // namespace

// First of all, since whoever wakes on the map asks which game is being played.
int RewardMapScreen::Order() const { return order::kServices; }

void RewardMapScreen::Wake() {
  Prefs().SetInt(key::kRewardLevels, key::kYes);
  // Called by hand so that leftover progress is cleared before the behaviours that wake later can
  // read it.
  Update();
}

void RewardMapScreen::Start() { Instantiate("Prefabs/Music"); }

void RewardMapScreen::Update() {
  // Acts on the change to zero, not on every frame at zero. The flag starts false, so an arrival
  // without progress also resets.
  const bool hadNone = std::exchange(hasNoProgress_, LevelsWon() == 0);
  if (hasNoProgress_ && !hadNone) ResetRewardGameProgress();
}

void RewardMapScreen::OnAppQuit() {
  if (InRewardGame()) ResetRewardGameProgress();
}

void RewardEvent::OnEnable() {
  const int coins = InitScript::Gems;
  services::Social().LogAppEvent(
      "Total_Stars", 1,
      {{"gems", coins}, {"game_index", RewardGameNumber()}, {"level_index", LevelsWon() + 1}});
}

void RewardIconMove::Start() {
  lastOpenedLevel = LevelsWon() + 1;
  // Already now: a tap on a level during the walk must not offer one that an earlier game left chosen.
  Prefs().SetInt(key::kOpenLevelReward, std::min(lastOpenedLevel, kLevelsPerRewardGame));
  if (lastOpenedLevel <= kLevelsPerRewardGame) {
    Run(WalkOn(LevelsWon()));
  } else {
    // Relies on the map having one more stop after the last level.
    Self()->SetPosition(LevelsMap::GetLevel(lastOpenedLevel)->PathPivot->Position());
    QueuePopup("RewardMenuGift", WaitTurn);
  }
}

Task RewardIconMove::WalkOn(int won) {
  // With nothing won there is no level to walk from, so only the offer follows.
  if (won > 0) co_await WalkBetweenLevels(Self(), won, lastOpenedLevel);
  After(kOfferDelay, &RewardIconMove::OpenPlayMenu);
}

void RewardIconMove::OpenPlayMenu() {
  // The player may have started a scene change during the delay.
  if (!IsLoading()) OfferNextLevel();
}

}  // namespace glimtor
