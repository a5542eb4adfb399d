/*
 * Builds two popups on the given canvas, a question before leaving and a list of what connecting
 * brings. Each popup gets its own `neversleep` component, and the buttons inside call that
 * component, so neither window depends on the other or on the order in which they are added.
 */
#include "game/ui/start_up.h"
#include "scenes/menu/start_screen.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

void AddExitPopup(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "Exit", {.title = Phrase("LEAVING?"), .size = {600, 700}, .peek = true});
  const auto keys = popup.Add<neversleep>();
  SetLumoMood(popup, "sad");
  AddSentence(popup.panel, "Note", Phrase("Lumo will miss you! Stay, and get a free coin."), 125);
  // Both offers lie at -20 with the same icon and so cover each other. "Reward" takes the press,
  // while "RewardOff" is disabled and has no handler.
  AddVideoOffer(popup.panel, "Reward", "icons/coin", -20).OnPress(keys, &neversleep::ShowRewarded);
  AddVideoOffer(popup.panel, "RewardOff", "icons/coin", -20).Disabled();
  kit::Button(popup.panel, "Quit",
              {.at = {-130, -200}, .size = {240, 100}, .style = kit::kOrange, .label = Phrase("QUIT")})
      .OnPress(keys, &neversleep::CloseApp);
  kit::Button(popup.panel, "Stay", {.at = {130, -200}, .size = {240, 100}, .label = Phrase("STAY")})
      .OnPress(keys, &neversleep::Close);
  popup.CloseButton().OnPress(keys, &neversleep::Close);
}

void AddLoginHelp(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "tutofacebok",
                 {.title = Phrase("CONNECT"), .size = {600, 660}, .ribbon = kit::kBlue, .peek = true});
  AddHintRows(popup.panel, 95,
              {{"icons/trophy", Phrase("Keep your progress safe.")},
               {"icons/friends", Phrase("See your friends on the map.")},
               {"icons/heart", Phrase("Send and receive lives.")}});
  // With a single button to serve, the component is added right in the call.
  popup.CloseButton().OnPress(popup.Add<neversleep>(), &neversleep::Close);
}

}  // namespace

void AddStartScreenWindows(Node canvas) {
  AddExitPopup(canvas);
  AddLoginHelp(canvas);
}

}  // namespace glimtor
