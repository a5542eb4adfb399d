// The settings window, pausing and giving up.

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/progress/init_script.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/menu_settings.h"
#include "services/services.h"

namespace glimtor {
namespace {

using enum GameState;

// The window's own state decides the direction: an open one closes and play goes to
// WaitAfterClose2, a closed one opens and the game pauses.
void TogglePause(Node window) {
  if (window->IsActive()) {
    ClosePopup(window);
    GamePlay::SetGameStatus(WaitAfterClose2);
  } else {
    WindowsManager::Instance->AddWindow(window, DontWait);
    GamePlay::SetGameStatus(Pause);
  }
}

}  // namespace

// Closing the window resumes play, which must not cut into a level's opening or its end.
bool AnimationManager::MayPause() {
  const GameState status = GamePlay::GameStatus();
  return status != Win && status != GameOver && status != GameTutorial && status != BlockedGame &&
         status != PreTutorial;
}

void AnimationManager::ShowSettings(Node settings) {
  // Only opening is restricted; a window that is already open can be closed in any state.
  if (!settings->IsActive() && !MayPause()) return;
  // Chosen before the toggle, which changes the state that it depends on.
  PlaySound(settings->IsActive() ? sfx::close : sfx::button);
  TogglePause(settings);
}

// Shows the window directly and leaves the game status alone, unlike ShowSettings. Opening it also
// takes away the play popup and the gem shop if they show.
void AnimationManager::ShowSettings2(Node settings) {
  PlaySound(sfx::button);
  if (settings->IsActive()) return ClosePopup(settings);
  settings->Show();
  for (const char* name : {"MenuPlay", "GemsShop"}) {
    if (IsShownInCanvas(name)) UnqueuePopup(name);
  }
}

void AnimationManager::QuitSettings(Node quitPopup) {
  PlaySound(sfx::button);
  // Only a win blocks this toggle, so it works in states where MayPause would refuse. The button
  // sounds even when blocked.
  if (GamePlay::GameStatus() != Win) TogglePause(quitPopup);
}

void AnimationManager::QuitSettingsBtn(Node quitPopup) {
  // Remembered so that the close sound plays only if the toggle really closed the popup; during a
  // win it stays open and silent.
  const bool wasShown = quitPopup->IsActive();
  QuitSettings(quitPopup);
  if (wasShown && !quitPopup->IsActive()) PlaySound(sfx::close);
}

void AnimationManager::Quit() {
  PlaySound(sfx::button);
  // In a level this pauses and asks first, on a map it returns to the menu, and elsewhere it ends
  // the app.
  if (InGameScene()) {
    UnqueuePopup("MenuSettings");
    GamePlay::SetGameStatus(Pause);
    QueuePopup(InRewardGame() ? "RewardQuit" : "Quit", DontWait);
  } else if (OnAnyMap()) {
    HideTopBar();
    GotoMenu();
  } else {
    QuitApp();
    DropCrownStreak();
  }
}

void AnimationManager::Exit() {
  if (IsLoading()) return;
  PlaySound(sfx::button);
  PlaySound(sfx::gameOver);
  DropCrownStreak();
  if (InGameScene()) BoostVariables::resetBoostsGame();
  const int coins = InitScript::Gems;
  services::Analytics().EngineLevelEvent(services::LevelEvent::kQuit, "Level",
                                         Prefs().GetInt(key::kOpenLevel), {{"TOTAL STARS", coins}});
  GotoMap();
  // Comes after GotoMap, which asks InRewardGame which map to load.
  if (InRewardGame()) ResetRewardGameProgress();
}

}  // namespace glimtor
