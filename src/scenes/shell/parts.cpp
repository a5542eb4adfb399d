/*
 * Holds the pieces that the shell's popups are put together from: Lumo's mood, the bar of stocks,
 * warnings, sentences, video buttons and hint rows. Each function adds nodes under the parent it
 * is given, and most return a handle so that the caller can bind the press action or place the
 * piece further. Positions are measured from the parent's middle unless a pin says otherwise.
 */
#include "scenes/shell/parts.h"

#include "engine/animation/animator.h"
#include "game/ui/quit_popup.h"
#include "scenes/characters/characters.h"
#include "scenes/progress/counters.h"

namespace glimtor {
namespace {

/// An animator starts over with its first clip each time that it is shown.
class Mood final : public Component {
 public:
  explicit Mood(std::string_view clip) : clip_(clip) {}

 private:
  // Puts this component's OnEnable after the Animator's; the other way round, the Animator's first
  // clip would replace the one chosen here.
  int Order() const override { return 1; }
  void OnEnable() override { Self()->Get<Animator>()->Play(clip_); }

  // An owned copy, because the clip is played again on later showings, when the caller's string
  // view may no longer be valid.
  std::string clip_;
};

}  // namespace

void SetLumoMood(const kit::PopupHandle& popup, std::string_view clip) {
  // The panel must already have a child named "Lumo". The lose, quit and rating popups that call
  // this are all made with `.peek`.
  popup.panel->Child("Lumo")->Add<Mood>(clip);
}

void AddBannerLumo(const kit::BannerHandle& banner, std::string_view clip) {
  const Node lumo = BuildPeekingLumo(banner.band);
  // Sets Lumo 12 units below the band's upper edge: on a band 200 high that is y 88.
  lumo->SetLocalPosition({0, banner.band->Size().y / 2 - 12});
  lumo->SetLocalScale(1.2f);
  lumo->Add<Mood>(clip);
}

Node AddBreakingHeart(Node panel, const std::string& name, Vec2 at) {
  const Node heart = BuildBreakingHeart(panel, name);
  heart->SetLocalPosition(at);
  heart->Add<HearQuit>();
  return heart;
}

kit::NodeHandle AddCrownWarning(Node panel, kit::Box box) {
  const auto warning = kit::Group(panel, "CrownQuit", box);
  // The crown is a square as high as the box. For a box of 500 by 64 it is centred at x -218, and
  // the text, 420 wide at x 32, runs from -178 to 242, which leaves 8 units on either side of it.
  const float icon = box.size.y;
  kit::Picture(warning, "Crown", "icons/crown", {{(icon - box.size.x) / 2, 0}, {icon, icon}}).Swaying();
  kit::Label(warning, "Text", Phrase("You will lose your crown streak!"),
             {.at = {icon / 2, 0}, .size = box.size - Vec2{icon + 16, 0}, .style = kit::kBody, .font = 26});
  return warning;
}

void AddStocks(Node popup, const Action& buyLives) {
  // It covers the scene's own top bar, which would show through the dimming.
  const auto bar = kit::Picture(popup, "TopBar", "ui/white", {{0, -60}, {720, 120}, kit::kNight});
  // Pinned to the top with its middle 60 below the edge, the bar covers the first 120 units across
  // the whole width.
  bar.Pin(kTop).FullWidth().image->fit = Image::Fit::kStretch;
  // Needed so that the bar stays behind the rest of the popup, including the panel.
  bar->SendToBack();
  AddLivesCounter(popup, {.at = {-165, -58},
                          .pin = kTop,
                          .width = buyLives ? 280.f : 250.f,
                          .onPlus = buyLives,
                          .keepsPlus = true});
  AddCoinsCounter(popup, {.at = {185, -58}, .pin = kTop, .width = 250});
}

kit::ButtonHandle AddFreeCoinsButton(const kit::PopupHandle& popup) {
  // Taken from the panel's size so that the button keeps its distance from the top right corner. A
  // panel of 600 by 1080 puts it at (195, 305).
  const Vec2 corner = popup.panel->Size() / 2;
  const auto button = kit::PictureButton(popup.panel, "FreeCoins", "shop/free-coins",
                                         {{corner.x - 105, corner.y - 235}, {96, 96}});
  kit::Tag(button, "Tag", Phrase("FREE"), {.at = {0, -46}, .size = {132, 34}, .style = kit::kGreen});
  return button;
}

kit::LabelHandle AddSentence(Node panel, std::string_view name, Caption text, float y) {
  return kit::Label(panel, name, std::move(text),
                    {.at = {0, y}, .size = {490, 100}, .style = kit::kBody, .font = 30});
}

kit::ButtonHandle AddVideoOffer(Node panel, std::string_view name, std::string_view prize, float y) {
  // No action is bound here; the caller has to add one to the returned handle.
  const auto button = kit::Button(panel, name, {.at = {0, y}, .size = {500, 112}, .style = kit::kViolet});
  kit::Picture(button, "Video", "icons/video", {.at = {-185, 6}, .size = {80, 80}});
  kit::Label(button, "Caption", Phrase("WATCH VIDEO"),
             {.at = {-5, 6}, .size = {260, 76}, .font = 32, .wraps = true});
  // The amount is fixed text, so this button suits only offers of a single prize.
  kit::Prize(button, "Prize", {.at = {182, 10}, .size = 76, .icon = prize, .amount = std::string("+1")});
  return button;
}

void AddHintRows(Node panel, float top, std::initializer_list<Hint> hints) {
  // Rows are 120 high, so a pitch of 132 leaves 12 between them. With top at 155 the rows stand at
  // 155, 23 and -109.
  constexpr float kPitch = 132;
  for (const Hint& hint : hints) {
    const Node row = kit::Row(panel, "Hint", {.at = {0, top}, .size = {500, 120}});
    kit::Picture(row, "Icon", hint.icon, {.at = {-188, 2}, .size = {84, 84}});
    // The text is copied, not moved, because the elements of an initializer list are const.
    kit::Label(row, "Text", hint.text,
               {.at = {52, 2}, .size = {360, 100}, .style = kit::kBody, .font = 27, .align = Align::kLeft});
    top -= kPitch;
  }
}

}  // namespace glimtor
