// Close buttons, and what has to follow each popup.

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/level/menupregameover.h"
#include "game/progress/level_unlock_manager.h"
#include "game/store/interstitial_rule.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

// Inclusive: a refusal on level 5 offers no interstitial, one on level 6 does. The reward game
// ignores this limit.
constexpr int kFirstLevelWithAds = 6;
constexpr char kRefusedPlacement[] = "failed";
constexpr float kTutorialPause = 0.5f;

void AfterRating() { QueuePopup("MenuComplete", WaitTurn); }

void AfterCrownPopup() {
  // A level that the player chose while the popup was in front stays chosen: it is the one its popup names.
  if (!WindowsManager::Instance->CheckGameobjectOnList(InCanvas("MenuPlay")))
    Prefs().SetInt(key::kOpenLevel, HighestLevelWon() + 1);
  InCanvas("CrownGameButton/Timer")->Show();
  OfferNextLevel();
}

void AfterLifeShop() {
  if (OnAnyMap() && IsShownInCanvas("BoostTutorial")) UnqueuePopup("BoostTutorial");
}

void AfterCoinShop() {
  using Subscription = SubscriptionInfoHolder;
  // The booster shop is dropped on either map, while everything after the next check is for the
  // main map alone.
  if (OnAnyMap() && IsShownInCanvas("BoostShopSingle")) UnqueuePopup("BoostShopSingle");
  if (!OnMainMap()) return;
  AfterLifeShop();
  if (Subscription::isSub || Subscription::isSubWindowsOpenedThisSession) return;
  if (!Subscription::CheckSubOpenConditions()) return;
  Subscription::OpenSubscriptionPanel();
  // Set only after the panel has opened, so a closing that fails the conditions leaves a later one
  // its chance.
  Subscription::isSubWindowsOpenedThisSession = true;
}

void AfterCampaignShop() {
  // The scene is tested first because GamePlay::Instance is dereferenced right after it.
  if (InGameScene() && GamePlay::Instance->MenuGameOver) InCanvas("MenuGameOver")->Show();
}

/// The booster tutorial's odd steps wait for the play button; without it they are taken back.
void AfterMenuPlay() {
  BoostVariables::resetBoostsMap();
  const int step = Prefs().GetInt(key::kBoostTutorial);
  // Step 3 goes back to 2 and step 1 to 0; even steps stay.
  if (step == 1 || step == 3) Prefs().SetInt(key::kBoostTutorial, step - 1);
}

void AfterLuckyWheel() {
  // The play popup is activated only if it is not showing already and this scene has the manager.
  if (!IsShownInCanvas("MenuPlay") && LevelUnlockManager::instance)
    LevelUnlockManager::instance->activateMenuPlay();
  // Moves from 0 to 1 only, so a later value is not overwritten.
  if (Prefs().GetInt(key::kFirstDailyReward) == 0) Prefs().SetInt(key::kFirstDailyReward, 1);
}

// Keyed by the popup's object name, so renaming the object silently drops its follow-up. A popup
// that is not listed just closes.
constexpr std::pair<std::string_view, void (*)()> kFollowUps[] = {
    {"RateComplete", AfterRating},
    {"CrownPopup", AfterCrownPopup},
    {"LiveShop", AfterLifeShop},
    {"GemsShop", AfterCoinShop},
    {"CampaignShop", AfterCampaignShop},
    {"RewardPopup", [] { InCanvas("RewardGame/time/Timer")->Show(); }},
    {"Leadboardoffline", [] { UnqueuePopup("MenuPlay"); }},
    {"MenuPlay", AfterMenuPlay},
    {"LuckyWheelPopUp", AfterLuckyWheel},
};

}  // namespace

// Runs the popup's follow-up first, while its opener has not yet been returned to, and then
// finishes the closing. A popup over an ended level leaves early, before the sound, because
// CloseMenuComplete plays that itself.
void AnimationManager::CloseMenu() {
  // Behind this one there is only a level that has ended.
  if (IsNamed("MenuGameoverSelectBooster")) return CloseMenuGameOver();

  PlaySound(sfx::close);
  for (const auto& [name, followUp] : kFollowUps) {
    if (IsNamed(name)) followUp();
  }
  if (IsNamed("MenuPreGameOver")) RefuseContinue();
  ReturnToOpener();
  FinishClosing();
}

// Turning down the offer to continue ends the level: the advertisement is offered first, then the
// level's boosters are reset, the analytics sent and the game over popup queued.
void AnimationManager::RefuseContinue() {
  if (Prefs().GetInt(key::kPlayOnFirst) == 0) Prefs().SetInt(key::kPlayOnFirst, 1);
  if (InRewardGame() || mainscript::Instance->currentLevel >= kFirstLevelWithAds) {
    // Only its button names the occasion; the back key leaves the placement empty.
    OfferInterstitial(IsClosingByKey() ? "" : kRefusedPlacement, menupregameover::WatchRewarded);
  }
  BoostVariables::resetBoostsGame();
  LevelFinishedAnalytics();
  ShowGameOver();
}

// The two games lose different things: the reward game its progress, the main game its crown
// streak.
void AnimationManager::ShowGameOver() {
  PlaySound(sfx::gameOver);
  ClosePopup(Self());
  if (InRewardGame()) {
    QueuePopup("RewardMenuGameOver", WaitTurn);
    ResetRewardGameProgress();
  } else {
    QueuePopup("MenuGameOver", WaitTurn);
    if (DropCrownStreak()) Log("GAME OVER CROWN 1");
  }
}

bool AnimationManager::DropCrownStreak() {
  if (Prefs().GetInt(key::kCrownNumber) <= 0) return false;
  // A broken streak falls to 1, not to 0: 4 becomes 1. A streak of 1 stays 1 and still counts as
  // dropped, while 0 is left untouched.
  Prefs().SetInt(key::kCrownNumber, 1);
  return true;
}

// Leaves for the map directly, without CloseMenu, so no entry of kFollowUps runs.
void AnimationManager::CloseMenuComplete() {
  PlaySound(sfx::close);
  GotoMap();
}

void AnimationManager::CloseMenuGameOver() {
  InCanvas("MenuGameOver/Image/LevelFailed")->Hide();
  CloseMenuComplete();
}

// Closes this popup alone, with neither a follow-up nor the return to its opener that CloseMenu
// makes.
void AnimationManager::CloseMenuBoostShopSingle() {
  PlaySound(sfx::close);
  ClosePopup(Self());
}

void AnimationManager::LevelStarBoxContinue() {
  PlaySound(sfx::play);
  ClosePopup(Self());
}

void AnimationManager::PlayTutorial() {
  PlaySound(sfx::button);
  After(kTutorialPause, &AnimationManager::PlayingTutorial);
  // Uses the same half second as the timer above, so this time and the return to Playing fall
  // together.
  mainscript::Instance->dropDownTime = Clock().Now() + kTutorialPause;
  CloseMenu();
}

void AnimationManager::PlayingTutorial() {
  const GameState status = GamePlay::GameStatus();
  // The level may have been won or lost during the pause, and that result must not be turned back
  // into play.
  if (status == GameState::Win || status == GameState::GameOver) return;
  GamePlay::SetGameStatus(GameState::Playing);
}

}  // namespace glimtor
