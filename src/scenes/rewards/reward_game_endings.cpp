/*
 * Builds the two popups that end a level of the reward game. `AddEnding` makes the frame they
 * share, with title, progress strip and buttons; `AddComplete` and `AddGameOver` then add their
 * own pictures and texts to its panel. Whatever differs in the frame itself comes in through an
 * `Ending`.
 */
#include "game/level/counter.h"
#include "game/ui/animation_manager.h"
#include "scenes/effects/effects.h"
#include "scenes/progress/reward_progress.h"
#include "scenes/rewards/reward_game.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

struct Ending {
  std::string_view name;
  // Becomes the strip's object name, so it has to be one that `InfoLevel` knows.
  std::string_view progress;
  kit::Hue ribbon;
  std::string_view mood;
  std::string_view buttonName;
  Phrase buttonLabel;
};

/// Both of its buttons lead back to the reward map.
kit::PopupHandle AddEnding(Node canvas, const Ending& ending) {
  const auto popup = kit::Popup(
      canvas, ending.name,
      {.size = {600, 820}, .ribbon = ending.ribbon, .peek = true, .titled = true, .titleName = "Level"});
  const auto hub = popup.Add<AnimationManager>();
  // The title is created empty under the name "Level", and the `Counter` on it is there to fill it
  // in.
  popup.title->Self()->Add<Counter>();
  SetLumoMood(popup, ending.mood);
  AddRewardProgress(popup.panel, ending.progress, {0, -150});
  kit::Button(popup.panel, ending.buttonName,
              {.at = {0, -280}, .size = {380, 116}, .label = ending.buttonLabel})
      .OnPress(hub, &AnimationManager::CloseMenuComplete);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenuComplete);
  return popup;
}

void AddComplete(Node canvas) {
  const auto popup = AddEnding(
      canvas, {"RewardMenuComplete", "InfoLevel_complete", kit::kPink, "happy", "Next", Phrase("NEXT")});
  const Node panel = popup.panel;
  kit::Rays(panel, "Rays", {{0, 135}, {400, 400}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  kit::StarRow(panel, {.at = {0, 150}, .size = 165});
  // Shifted left to make room for the gift: the text's box spans -165 to 55, and the picture
  // starts at 120 - 58 = 62.
  kit::Label(panel, "TextInfo", {}, {.at = {-55, -38}, .size = {220, 84}, .style = kit::kGold, .font = 66})
      .Add<Counter>();
  kit::Picture(panel, "Gift", "rewards/gift", {{120, -34}, {116, 116}}).Swaying();
  // Hangs from the popup rather than its panel, unlike the rays and stars.
  AddConfetti(kit::Group(popup, "Confetti"));
}

void AddGameOver(Node canvas) {
  const Node panel = AddEnding(canvas, {"RewardMenuGameOver", "InfoLevel_gameover", kit::kBlue, "sad",
                                        "TryAgain", Phrase("TRY AGAIN")})
                         .panel;
  kit::Picture(panel, "Gift", "rewards/gift", {{0, 165}, {150, 150}}).Swaying();
  kit::Label(panel, "LevelFailed", Phrase("LEVEL FAILED"),
             {.at = {0, 50}, .size = {490, 64}, .style = kit::Outlined(kit::kRed), .font = 48});
  AddSentence(panel, "Note", Phrase("You will start this game again from level 1."), -45);
}

}  // namespace

void AddRewardGameEndings(Node canvas) {
  AddComplete(canvas);
  AddGameOver(canvas);
}

}  // namespace glimtor
