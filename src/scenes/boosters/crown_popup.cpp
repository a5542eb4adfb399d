/*
 * Builds the crown streak's side button and its popup, in which a ladder of crowns and prizes
 * stands along a growing bar. The button is made first, because its countdown node is handed to
 * the bar inside the popup. The crowns are placed by CrownStatusBar's own growth table, so a
 * change to that table moves them as well.
 */
#include "game/level/crown_streak.h"
#include "game/ui/animation_manager.h"
#include "scenes/boosters/boosters.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"

namespace glimtor {
namespace {

constexpr int kColumnRank = 3;
constexpr float kBarLeft = -226;
constexpr float kBarLength = 720;  // At scale 1.
constexpr float kBarBaseScale = 0.03f;

struct Step {
  std::string_view crown;
  std::string_view prize;
};
constexpr std::array<Step, kCrownSteps> kSteps{{{"icons/crown-1", ""},
                                                {"icons/crown-2", "icons/booster-dynamite"},
                                                {"icons/crown-3", "icons/booster-extra-balls"},
                                                {"icons/crown-4", "icons/booster-aim"}}};

/// Returns its countdown.
Node AddCrownButton(Node canvas) {
  const auto button =
      kit::SideButton(canvas, "CrownGameButton", {.icon = "icons/crown", .label = Phrase("STREAK")}).Hidden();
  button.OnPress(AnimationManager::OfCanvas(), &AnimationManager::OpenCrownGame);
  // The countdown is laid over the button's own "Tag", so the button must already have that child
  // when this runs.
  const auto timer =
      kit::Tag(button, "Timer", {}, {.at = button->Child("Tag")->LocalPosition(), .size = {128, 40}});
  timer.text->Self()->Add<CrownTimer>();
  PutInColumn(button, Side::kLeft, kColumnRank);
  return timer;
}

void AddLadder(Node ladder, Node mapTimer) {
  kit::Picture(ladder, "Track", "ui/track", {.size = {470, 34}});
  const Node bar = kit::Group(ladder, "Bar", {.at = {kBarLeft, 0}});
  // The fill's centre lies half its length to the right of the group's origin. Its left end
  // therefore stays at kBarLeft, and scaling the group in x stretches it to the right alone.
  kit::Picture(bar, "Fill", "ui/fill-gold", {.at = {kBarLength / 2, 0}, .size = {kBarLength, 26}});
  // At this scale the fill of 720 is 21.6 long, a short stub at the left end.
  bar->SetLocalScale({kBarBaseScale, 1});
  bar->Add<CrownStatusBar>()->timer = mapTimer;

  std::array<Node, kCrownSteps> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A crown stands where the fill ends once the scale has grown by that step's amount. A growth
    // of 0.25, for example, gives -226 + 720 * 0.28 = -24.4.
    const float x = kBarLeft + kBarLength * (kBarBaseScale + CrownStatusBar::kGrowth[i]);
    points[i] =
        kit::Picture(ladder, fmt::format("Point{}", i), kSteps[i].crown, {.at = {x, 0}, .size = {78, 78}});
    // A step without a prize keeps its crown and goes without the slot.
    if (kSteps[i].prize.empty()) continue;
    const Node slot =
        kit::Picture(points[i], "Prize", "ui/slot-violet", {.at = {0, -94}, .size = {104, 108}});
    kit::Picture(slot, "Icon", kSteps[i].prize, {.at = {0, 4}, .size = {82, 82}});
  }
  // The marker comes after the loop, since it takes the finished list of points.
  const Node marker = kit::Group(ladder, "Marker");
  kit::Picture(marker, "Pin", "map/pin-lumo", {.at = {0, 86}, .size = {96, 110}}).Bobbing();
  marker->Add<CrownStatus>()->points = points;
}

}  // namespace

void AddCrownStreak(Node canvas) {
  canvas->Add<CrownPeriod>();
  const Node mapTimer = AddCrownButton(canvas);
  const auto popup =
      kit::Popup(canvas, "CrownPopup",
                 {.title = Phrase("CROWN STREAK"), .size = {610, 900}, .ribbon = kit::kOrange, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  kit::Label(popup.panel, "Text", Phrase("Win new levels in a row to start each one with a free booster!"),
             {.at = {0, 228}, .size = {500, 100}, .style = kit::kBody});
  AddLadder(kit::Group(popup.panel, "Ladder", {.at = {0, 24}}), mapTimer);
  kit::Label(popup.panel, "Warning", Phrase("Lose or leave a level, and you start again."),
             {.at = {0, -162}, .size = {500, 60}, .style = kit::kBody, .font = 22});
  // This countdown has a CrownTimer of its own, apart from the one on the side button.
  kit::Counter(popup.panel, "Time", {.at = {0, -240}, .width = 270, .icon = "icons/clock"})
      .text->Self()
      ->Add<CrownTimer>();
  // Play has the same handler as the close button.
  kit::Button(popup.panel, "Play", {.at = {0, -336}, .label = Phrase("PLAY")})
      .OnPress(hub, &AnimationManager::CloseMenu);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

}  // namespace glimtor
