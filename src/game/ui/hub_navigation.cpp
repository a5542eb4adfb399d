// The start screen's play button, and the ways from one scene to another.

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/online/account_manager.h"
#include "game/progress/level_life.h"
#include "game/ui/animation_manager.h"
#include "game/ui/start_up.h"
#include "game/ui/universal_carrier.h"
#include "services/services.h"

namespace glimtor {
namespace {

// Seconds that a login may take before LogInAndPlay goes to the map without waiting longer.
constexpr float kLoginPatience = 10;
constexpr float kRewardGameDelay = 1.5f;

bool HasNeverPlayed() { return Prefs().GetInt(key::kFirstPlay) == 0; }

}  // namespace

Ref<AnimationManager> AnimationManager::OfCanvas() { return Require("Canvas")->Get<AnimationManager>(); }

// An online player with a social login goes through the account first. Others start in a level
// when StartsInLevel says so, with the one after the highest won, or else go to the map.
void AnimationManager::PlayMain() {
  PlaySound(sfx::play);
  if (services::Device().IsOnline() && services::Social().IsLoggedIn()) {
    LogInAndPlay();
  } else if (StartsInLevel()) {
    ChooseWithFullLives(HighestLevelWon() + 1);
    GotoGame();
  } else {
    GotoMapFromMenuAsync();
  }
  if (Prefs().GetInt(key::kGdpr) != key::kYes) Prefs().SetInt(key::kGdpr, 1);
}

void AnimationManager::LogInAndPlay() {
  // Set before the login starts, so a login that never answers still leads to the map.
  After(kLoginPatience, &AnimationManager::GotoMap);
  InCanvas("Loading")->Show();
  const auto toMap = [this] {
    // Leaves a returning player where they are; the timer above still takes them to the map.
    if (HasNeverPlayed()) GotoMap();
  };
  AccountManager::instance->Login({this, &AnimationManager::GotoGame}, {this, toMap});
  Prefs().SetInt(key::kOpenLevel, 1);
  if (HasNeverPlayed()) ChooseWithFullLives(1);
}

void AnimationManager::GotoGame() {
  UniversalCarrier::BeginJourney(scene::kGame);
  LoadSceneInBackground(scene::kGame);
}

void AnimationManager::GotoMenu() {
  UniversalCarrier::BeginJourney(scene::kMenu);
  LoadSceneInBackground(scene::kMenu);
}

void AnimationManager::GotoMap() { LeaveForMap(false); }

void AnimationManager::GotoMapFromMenuAsync() { LeaveForMap(true); }

void AnimationManager::LeaveForMap(bool preloaded) {
  if (InMenuScene()) InCanvas("Loading")->Hide();
  UniversalCarrier::BeginJourney(scene::kMap);
  if (InRewardGame()) {
    LoadSceneInBackground(scene::kRewardMap);
  } else if (!std::exchange(onceClick, true)) {
    // Falls back to a normal load when no preloaded scene can be activated.
    if (!preloaded || !ActivatePreloadedScene()) LoadScene(scene::kMap);
  }
  WindowsManager::Instance->RemoveWindow(Self());
}

// The sequence runs on the canvas, since it closes the popup whose button started it.
void AnimationManager::GotoRewardGame() {
  if (IsShownInCanvas("LoadingAnim")) return;
  const Ref<AnimationManager> hub = OfCanvas();
  hub->Run(hub->GotoRewardGameCor());
}

Task AnimationManager::GotoRewardGameCor() {
  const int game = RewardGameNumber();
  services::Analytics().EngineEvent("reward_game_map", {{"reward_game_int", game}, {"reward_game", game}});
  UniversalCarrier::BeginJourney(scene::kRewardMap);
  co_await Seconds{kRewardGameDelay};
  // Written after the delay, so a sequence cut short during the wait changes neither the mode nor
  // the first-visit keys.
  Prefs().SetInt(key::kRewardLevels, key::kYes);
  // The first visit opens reward level 1; later visits keep the stored level.
  if (Prefs().GetInt(key::kFirstPlayReward) == 0) {
    Prefs().SetInt(key::kOpenLevelReward, 1);
    Prefs().SetInt(key::kFirstPlayReward, 1);
  }
  UnqueuePopup("RewardPopup");
  LoadSceneInBackground(scene::kRewardMap);
}

}  // namespace glimtor
