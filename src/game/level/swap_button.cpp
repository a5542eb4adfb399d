/*
 * Turns a press into a boost change on the shared mainscript, then hides the control for 0.7
 * seconds.
 */
#include "game/level/swap_button.h"

#include "game/common/tags.h"
#include "game/field/grid.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/ui/game_tutorial.h"

namespace glimtor::launcher {

void Button::OnPressDown() {
  constexpr double kSwapSeconds = 0.7;
  const auto tutorial = GameTutorial::OfLevel();
  if (tutorial->MaskTutorial[0]->IsShown()) tutorial->CloseTutorial();

  const Node loaded = mainscript::Instance->boxCatapult->Busy();
  // An open first mask has been closed by now, even if the swap is refused here.
  if (!GamePlay::IsPlaying() || mainscript::Instance->newBall || !loaded || loaded->Tag() == tag::kBall)
    return;
  mainscript::Instance->ChangeBoost();
  Self()->Hide();
  After(kSwapSeconds, &Button::changing);
}

}  // namespace glimtor::launcher
