/*
 * Builds what ends a won level: a banner, a result popup with stars, score and buttons, and a card
 * to share. Both popups get their frame from AddResultPopup and their contents from AddResult, so
 * a change in either helper shows in both. No score is worked out here; nodes are laid out with
 * starting values and the behaviours added to them take over at run time. The handlers attached
 * here all go to the AnimationManager of the same popup.
 */
#include "engine/render/particle_system.h"
#include "game/level/counter.h"
#include "game/level/end_screens.h"
#include "game/level/star_score.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/sound_base.h"
#include "scenes/effects/effects.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

void AddClearedBanner(Node canvas) {
  const auto banner =
      kit::Banner(canvas, "LevelCleared", {.y = 40, .label = Phrase("LEVEL CLEARED!"), .dims = true});
  banner.Add<levelcleared>();
  AddBannerLumo(banner, "happy");
  // The confetti is a child of the banner, so it comes and goes with it.
  AddConfetti(kit::Group(banner, "Confetti"));
}

// Only the stars of "MenuComplete" get a burst. Being a child of the star, it keeps to the star's
// place and scale.
void AddStarBurst(Node star) {
  const Node burst = kit::Group(star, "StarActive");
  burst->Add<ParticleSystem>(ParticleLook{.sprites = {"fx/star-gold", "fx/sparkle"},
                                          .burst = 14,
                                          .life = {0.4f, 0.8f},
                                          .speed = {160, 420},
                                          .drag = 3,
                                          .scale = {0.3f, 0.7f},
                                          .spin = {-200, 200}});
  burst->Add<MuteSound>();
}

/// "Star1" to "Star3", "Scores" and "HighScore".
std::vector<Node> AddResult(Node panel) {
  kit::Rays(panel, "Rays", {{0, 120}, {400, 400}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  const std::vector<Node> stars = kit::StarRow(panel, {.at = {0, 135}, .size = 165});
  kit::Inset(panel, "Inset", {{0, -62}, {470, 150}});
  kit::Label(panel, "Caption", Phrase("SCORE"),
             {.at = {0, -18}, .size = {200, 34}, .style = kit::kSmall, .font = 26});
  // The score starts at 0 and "HighScore" below starts hidden, so a popup that nothing has filled
  // in yet shows no record.
  kit::Label(panel, "Scores", 0, {.at = {0, -80}, .size = {420, 84}, .style = kit::kGold, .font = 68});
  kit::Tag(panel, "HighScore", Phrase("NEW BEST!"), {.at = {175, -2}, .size = {190, 50}, .style = kit::kRed})
      .Turned(-9)
      .Pulsing()
      .Hidden();
  return stars;
}

kit::PopupHandle AddResultPopup(Node canvas, std::string_view name) {
  const auto popup =
      kit::Popup(canvas, name, {.size = {600, 780}, .peek = true, .titled = true, .titleName = "Level"});
  SetLumoMood(popup, "happy");
  return popup;
}

// The strip hangs below the panel, which is why it is added to the popup itself. The panel is 780
// high and ends at -390, while the strip, 116 high at -535, begins at -477.
Node AddLeaderboardInvitation(Node popup) {
  const Node strip =
      kit::Picture(popup, "Leadboardoffline", "ui/plate-dark", {{0, -535}, {600, 116}}).PoppingIn();
  kit::Picture(strip, "Icon", "icons/trophy", {{-240, 2}, {84, 84}});
  kit::Label(strip, "Text", Phrase("Compare your score with friends!"),
             {.at = {-55, 2}, .size = {265, 96}, .style = kit::kLightBody, .font = 25});
  kit::Button(strip, "Login",
              {.at = {182, 0}, .size = {196, 76}, .style = kit::kBlue, .label = Phrase("CONNECT")});
  return strip;
}

void AddCompleteScreen(Node canvas) {
  const auto popup = AddResultPopup(canvas, "MenuComplete");
  // One hub serves the whole popup: it hears that the popup has opened and takes the presses of
  // the buttons below, so it is made before them.
  const auto hub = popup.Add<AnimationManager>();
  popup.OnOpened(hub, &AnimationManager::OnFinished);
  popup.title->Self()->Add<Counter>();
  popup.Add<menucomplete>();
  popup.Add<EscapeBlock>();
  AddStocks(popup);
  AddConfetti(kit::Group(popup, "Confetti"));
  AddLeaderboardInvitation(popup);

  const std::vector<Node> stars = AddResult(popup.panel);
  for (const Node star : stars) AddStarBurst(star);
  // Each star has its own behaviour type, matched by position, so AddResult must return at least
  // three stars and keep their order.
  stars[0]->Add<StarScoreEnd>();
  stars[1]->Add<StarScoreEnd2>();
  stars[2]->Add<StarScoreEnd3>();

  constexpr float kY = -245;
  const auto screen = popup.Add<menucomptuto>();
  // The list holds every button made for this panel, the closing cross included. A button added
  // later has to be put in here too if menucomptuto is to know of it.
  screen->buttons = {
      kit::Button(popup.panel, "Next", {.at = {0, kY}, .size = {280, 120}, .label = Phrase("NEXT")})
          .PoppingIn()
          .OnPress(hub, &AnimationManager::Next),
      kit::RoundButton(popup.panel, "TryAgain", {.at = {-202, kY}, .size = 96, .icon = "icons/glyph-retry"})
          .PoppingIn(0.1f)
          .OnPress(hub, &AnimationManager::Play),
      kit::RoundButton(popup.panel, "Share",
                       {.at = {202, kY}, .size = 96, .style = kit::kViolet, .icon = "icons/glyph-share"})
          .PoppingIn(0.1f)
          .OnPress(hub, &AnimationManager::OpenMenuShare)
          .OnPress(hub, &AnimationManager::TakeSS),
      popup.CloseButton().PoppingIn().OnPress(hub, &AnimationManager::CloseMenuComplete)};
  // The hand lies over "Next": at {85, -265} it falls within that button, which spans -140 to 140
  // across and -305 to -185 in height.
  screen->hand = kit::Hand(popup.panel, "Hand", {.at = {85, kY - 20}, .turn = 20});
}

void AddShareCard(Node canvas) {
  const auto popup = AddResultPopup(canvas, "MenuShare");
  // The returned stars are left as they are, without bursts or score behaviours. The logo takes
  // the place that the buttons have in "MenuComplete".
  AddResult(popup.panel);
  kit::Picture(popup.panel, "Logo", "logo/english", {{0, -240}, {350, 180}});
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);
}

}  // namespace

void AddWinScreens(Node canvas) {
  AddClearedBanner(canvas);
  AddCompleteScreen(canvas);
  AddShareCard(canvas);
}

}  // namespace glimtor
