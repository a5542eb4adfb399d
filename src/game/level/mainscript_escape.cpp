// The Escape key in a level, and the way back to the map.

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/level_reports.h"
#include "game/level/mainscript.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr int kFirstLevelOfSecondMap = 1000;

// Escape does nothing while one of these is in front.
constexpr std::array kDeafToEscape{"GameTutorial", "PreTutorial"};
constexpr std::array kLastScreens{"MenuComplete", "MenuGameOver", "RewardMenuComplete", "RewardMenuGameOver"};
constexpr std::array kBeforeCompleteScreen{"RateComplete", "RateFeedback", "NewBoost"};
constexpr std::array kPauses{"BoostShop", "Quit", "RewardQuit", "Tutorial", "Tutorial2", "MenuSettings"};

bool IsOneOf(Node popup, const auto& names) { return std::ranges::count(names, popup->Name()) > 0; }

void AskToQuit() {
  // With no popup open, Escape asks about quitting only in play and while some of the limit is
  // left.
  if (!GamePlay::IsPlaying() || LevelData::LimitAmount() <= 0) return;
  if (IsShownInCanvas("GameTutorial") || IsShownInCanvas("RateComplete")) return;
  GamePlay::SetGameStatus(GameState::Pause);
  QueuePopup(InRewardGame() ? "RewardQuit" : "Quit", DontWait);
}

}  // namespace

void mainscript::HandleEscape() {
  if (IsLoading() || IsSceneChanging()) return;
  const Node popup = FrontPopup();
  if (!popup) return AskToQuit();
  if (IsOneOf(popup, kDeafToEscape)) return;

  if (IsOneOf(popup, kLastScreens)) {
    if (popup->Name() == "MenuComplete") SaveAccount();
    ClosePopup(popup);
    GotoMap();
  } else if (IsOneOf(popup, kBeforeCompleteScreen)) {
    ClosePopup(popup);
    // The completion screen still has to follow, so closing a popup of this group does not lead
    // straight to the map.
    QueuePopup("MenuComplete", WaitTurn);
  } else if (!PressCloseButton(popup) && IsOneOf(popup, kPauses)) {
    // Reached only when PressCloseButton returns false, so a popup whose own button was pressed is
    // not closed a second time.
    ClosePopup(popup);
    GamePlay::SetGameStatus(GameState::WaitAfterClose2);
  }
}

void mainscript::GotoMap() {
  // The exchange lets the first call through and turns later ones away, so a second press cannot
  // start another scene load.
  if (std::exchange(onceClick, true)) return;
  InCanvas("Loading")->Show();
  if (InRewardGame()) return LoadSceneInBackground(scene::kRewardMap);
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  // With 999 as the highest level won this loads the first map, with 1000 the second.
  LoadSceneInBackground(HighestLevelWon() < kFirstLevelOfSecondMap ? scene::kMap : scene::kMap2);
}

}  // namespace glimtor
