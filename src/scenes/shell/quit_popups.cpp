/*
 * Builds the two popups that ask whether to quit, one for a normal level and one for the reward
 * game. AddQuestion makes the frame and the buttons they share, and each popup then fills the
 * panel with what quitting would cost. The normal one gives its variants to a quit component; the
 * reward one shows the same content every time.
 */
#include "game/ui/animation_manager.h"
#include "game/ui/quit_popup.h"
#include "scenes/characters/characters.h"
#include "scenes/progress/reward_progress.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

// Shared by the glow and both hearts, so that either heart appears in the same spot.
constexpr Vec2 kHeartPlace{0, 102};
// Both notes use this height for the same reason.
constexpr float kNoteY = -32;

kit::PopupHandle AddQuestion(Node canvas, std::string_view name) {
  const auto popup = kit::Popup(canvas, name, {.title = Phrase("QUIT?"), .size = {600, 720}, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  SetLumoMood(popup, "sad");
  kit::Button(popup.panel, "Exit",
              {.at = {-130, -225}, .size = {244, 104}, .style = kit::kOrange, .label = Phrase("QUIT")})
      .OnPress(hub, &AnimationManager::Exit);
  kit::Button(popup.panel, "Continue", {.at = {130, -225}, .size = {244, 104}, .label = Phrase("PLAY ON")})
      .OnPress(hub, &AnimationManager::QuitSettings, popup.root);
  popup.CloseButton().OnPress(hub, &AnimationManager::QuitSettingsBtn, popup.root);
  return popup;
}

void AddQuit(Node canvas) {
  // Only the panel is needed from here on, since the buttons are already bound.
  const Node panel = AddQuestion(canvas, "Quit").panel;
  const auto cost = panel->Add<quit>();
  cost->limitedDestroy =
      kit::Picture(panel, "Glow", "ui/glow", {kHeartPlace, {340, 260}, Color::Hex(0xFF9A86, 0.7f)});
  // Keep the order: the breaking heart, the unlimited heart, then the "-1". The list carries no
  // other mark of which entry is which, and the notes below follow the same pattern, with the
  // unlimited case second.
  cost->heart = {
      AddBreakingHeart(panel, "Heart", kHeartPlace),
      kit::Picture(panel, "HeartUnlimited", "icons/heart-infinite", {kHeartPlace, {170, 170}}).Pulsing(),
      kit::Label(panel, "Loss", std::string("-1"),
                 {.at = kHeartPlace + Vec2{160, 20}, .style = kit::Outlined(kit::kRed), .font = 60})
          .PoppingIn(0.6f)};
  cost->text = {AddSentence(panel, "Note", Phrase("You will lose a life."), kNoteY),
                AddSentence(panel, "NoteUnlimited", Phrase("You will lose this level's progress."), kNoteY)};
  // Reaches down to y -142, while the buttons begin at -173, so there is little room to make it
  // taller.
  cost->CrownQuit = AddCrownWarning(panel, {{0, -110}, {500, 64}});
}

void AddRewardQuit(Node canvas) {
  const Node panel = AddQuestion(canvas, "RewardQuit").panel;
  kit::Picture(panel, "Gift", "icons/reward-game", {{0, 120}, {140, 140}}).Swaying();
  AddRewardProgress(panel, "InfoLevel_quit", {0, -115});
  // Fixed text with no quit component behind it, because this popup has no variants to choose
  // from.
  AddSentence(panel, "Note", Phrase("You will start this game again from level 1."), -10);
}

}  // namespace

void AddQuitPopups(Node canvas) {
  AddQuit(canvas);
  AddRewardQuit(canvas);
}

}  // namespace glimtor
