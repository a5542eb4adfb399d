/*
 * Handles a tap on a map level and the back key. A tap records the level and queues the play
 * popup, while the back key goes to the front popup first, then to a map lesson, and leaves for
 * the menu when neither takes it.
 */
#include "engine/host/input.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/progress/init_script.h"
#include "game/progress/levels_map.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {

void InitScript::OnLevelClicked(LevelReachedEventArgs args) {
  PlaySound(sfx::button);
  const bool inRewardGame = InRewardGame();
  if (!IsAnyPopupOpen()) {
    // First the level, since the popup reads it as it is shown.
    openLevel = args.Number;
    if (!inRewardGame) {
      Prefs().SetInt(key::kRewardLevels, 0);
      Prefs().SetInt(key::kOpenLevel, args.Number);
    }
    QueuePopup("MenuPlay", WaitTurn);
  }
  if (!inRewardGame && services::Social().IsLoggedIn() && ChosenLevel() <= HighestLevelWon())
    OnMenuPlay.Raise();
}

void InitScript::OnBackKey() {
  if (IsShownInCanvas("LuckyWheelPopUp") || IsSceneChanging()) return;
  const Node popup = FrontPopup();
  if (!popup && !MapLessons::TakeBackKey()) return AnimationManager::OfCanvas()->GotoMenu();

  Input().ConsumeEscape();
  if (!popup) return;
  const std::string& name = popup->Name();
  // These two swallow the key and stay open, since it was consumed above.
  if (name == "MenuSettings" || name == "Claimscreen") return;
  // ClosePopup is the fallback for a popup on which no close button could be pressed.
  if (!PressCloseButton(popup)) ClosePopup(popup);

  if (name == "LiveShop" || name == "MenuPlay") ClosePopup("BoostTutorial");
  if (name == "LiveReward") QueuePopup("LiveShop", DontWait);
}

}  // namespace glimtor
