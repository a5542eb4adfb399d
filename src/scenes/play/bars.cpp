// The top bar with the goal and the score, the bottom bar, and the shots counter.

#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/level/counter.h"
#include "game/level/mainscript.h"
#include "game/level/progress_bar_script.h"
#include "game/level/star_score.h"
#include "game/level/target_icon.h"
#include "game/ui/animation_manager.h"
#include "game/ui/self_hiding.h"
#include "game/ui/small_behaviours.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play.h"

namespace glimtor {
namespace {

constexpr float kBarHeight = 120;
/// The middle of the plates, from the top of the screen.
constexpr float kPlateY = -56;

/// A label that shows the number that its name asks for, and makes `bumped` jump when that changes.
void Count(Node label, Node bumped, float swell) {
  // The scale is set outright and not multiplied, so quick changes each start again from `swell`
  // and can't add up. The tween ends at 1, so `bumped` must be something that rests at that scale.
  // The handles are captured by value, as the lambda outlives this call.
  label->Add<Counter>()->onChange.Add([=] {
    bumped->SetLocalScale(swell);
    TweenScale(bumped, {1, 1}, {.seconds = 0.3f, .ease = Ease::kOutBack});
  });
}

/// A picture that repeats from one side of the screen to the other.
kit::PictureHandle Strip(Node canvas, std::string_view name, std::string_view sprite, float y) {
  // The sprite gives the height, while its width gives way to that of the screen. Tiling then
  // fills the strip with copies and doesn't stretch one picture across it.
  const auto strip = kit::Picture(canvas, name, sprite, {{0, y}, SpriteSize(sprite)}).FullWidth();
  strip.image->fit = Image::Fit::kTile;
  return strip;
}

// `reach` sets only the speed, from twice to four times its value: 70 gives 140 to 280, and 110
// gives 220 to 440. Life and drag stay the same, so a faster burst spreads wider.
ParticleLook Sparkles(Color color, float reach) {
  return {.sprites = {"fx/sparkle", "fx/star"},
          .colors = {color, kWhite},
          .burst = 14,
          .life = {0.4f, 0.8f},
          .speed = {reach * 2, reach * 4},
          .drag = 3,
          .scale = {0.4f, 0.8f},
          .endScale = 0.3f,
          .spin = {-200, 200}};
}

/// Shown for a moment by a tap on the goal; a tap on it in turn opens the help.
Node AddGoalNote(Node plate) {
  // The note's middle is 96 to the right of the plate's, and the tail is shifted 110 back to the
  // left. The tail therefore points at about -14 on the plate, beside the goal's icon. Change the
  // two numbers together.
  const Node note =
      kit::Tooltip(plate, "Note", {}, {.at = {96, -112}, .size = {360, 120}, .tail = kTop, .tailShift = -110})
          .Hidden();
  note->Add<AutoClose>();
  const auto goal = note->Add<EndTarget>();
  // Nothing but its position in the list tells one text from another here, so a new text must not
  // shift those that are already there.
  goal->labels = {Phrase("Free six fish in the top row."), Phrase("Clear the bubbles round the middle."),
                  Phrase("Rescue all the kittens."),       Phrase("Clear the bubbles round the cage."),
                  Phrase("Collect all the biscuits."),     Phrase("Collect all the cat food."),
                  Phrase("Free the chameleon."),           Phrase("Clear all the bubbles."),
                  Phrase("Clear all the cobwebs."),        Phrase("Collect all the keys.")};
  // As large as the note, so that a tap anywhere on it counts.
  kit::TouchArea(note, "Help", {.size = note->Size()}).OnPress(goal, &EndTarget::Stop);
  return note;
}

void AddGoal(Node canvas) {
  const Node plate = kit::Picture(canvas, "Target", "field/plate", {{-254, kPlateY}, {188, 84}}).Pin(kTop);
  const Node icon = kit::Picture(plate, "Target_Icon", "goals/fish", {{-48, 3}, {76, 76}});
  icon->Add<TargetIcon>();
  // The icon jumps and the number stays still, which keeps the number readable while it changes.
  Count(kit::Label(plate, "Target", {}, {.at = {36, 2}, .size = {92, 50}, .style = kit::kBrown}), icon, 1.4f);
  // The note is built as a child of the plate, so it follows wherever the plate is pinned.
  kit::TouchArea(plate, "Describe", {.size = plate->Size()}).Shows(AddGoalNote(plate)).OnPress([] {
    PlaySound(sfx::button);
  });
}

// The number is a template argument because LevelStar takes it as one, so it must be known when
// compiling. It also names the marker and picks the slot: star 3 becomes "Star3" and goes into
// starsAnimObject[2].
template <int kStars>
void AddStar(Node bar, mainscript& level) {
  const Node marker = kit::Picture(bar, fmt::format("Star{}", kStars), "field/score-star-empty");
  // A hidden child over the empty star, so the marker looks empty until this one is shown.
  const Node star =
      kit::Picture(marker, "Earned", "field/score-star", {.size = {50, 50}}).Hidden().PoppingIn();
  star->Add<LevelStar<kStars>>();
  star->Add<ParticleSystem>(Sparkles(kit::kHoney, 70));
  level.starsAnimObject[kStars - 1] = star;
}

// The plate, the "Scores" group and the bar are siblings that share `kPlace` and the pin to the
// top, so they stay together on a screen of any height. As siblings, the score and the bar can
// also be hidden while the plate and the level's number stay.
void AddScore(Node canvas, mainscript& level) {
  constexpr Vec2 kPlace{48, kPlateY};
  const Node plate = kit::Picture(canvas, "ScorePlate", "field/plate", {kPlace, {392, 84}}).Pin(kTop);
  // A reward level shows no score, which leaves the whole plate to its number.
  const kit::LabelOptions corner{{104, 20}, {136, 26}, kit::kSmall, 17, Align::kRight};
  const kit::LabelOptions middle{{0, 2}, {340, 56}, kit::kBrown, 38};
  kit::Label(plate, "Level", {}, InRewardGame() ? middle : corner).Add<Counter>();

  const Node scores = kit::Group(canvas, "Scores", {.at = kPlace}).Pin(kTop);
  kit::Label(scores, "Caption", Phrase("SCORE"), {{-131, 20}, {82, 26}, kit::kSmall, 17, Align::kLeft});
  kit::Label(scores, "Score", {}, {{-26, 20}, {120, 32}, kit::kBrown, 25, Align::kLeft}).Add<Counter>();

  // The bar's middle is 8 to the left of the plate's, so its 340 run from -178 to 162 within a
  // plate that runs from -196 to 196. Stay inside that range when resizing it.
  const Node bar =
      kit::ProgressBar(canvas, "ProgressBar", {.at = kPlace + Vec2{-8, -13}, .size = {340, 26}}).Pin(kTop);
  bar->Get<Image>()->SetSprite("field/score-track");
  bar->Add<ProgressBarScript>();
  AddStar<1>(bar, level);
  AddStar<2>(bar, level);
  AddStar<3>(bar, level);
}

}  // namespace

void AddTopBar(Node canvas, mainscript& level) {
  // The bar ends at -120, so the middle of the vine is 10 below that edge. It is added before the
  // wood, which then covers its upper part.
  Strip(canvas, "Vine", "field/vine", -kBarHeight - 10).Pin(kTop);
  // The width of 0 doesn't matter, since FullWidth sets it. The goal, the score and the settings
  // button are added to the canvas later than this blocking group, so they lie over it and still
  // get their taps.
  const Node middle = kit::Group(canvas, "bar_middle", {{0, -kBarHeight / 2}, {0, kBarHeight}})
                          .Pin(kTop)
                          .FullWidth()
                          .Blocking();
  kit::Picture(middle, "Wood", "field/top-bar", {{0, -6}, SpriteSize("field/top-bar")}).FullWidth();
  AddGoal(canvas);
  AddScore(canvas, level);
  // "MenuSettings" is looked up at the tap and not here, so that window may be built after the
  // bar.
  kit::PictureButton(canvas, "Settings", "field/settings", {.at = {300, kPlateY}})
      .Pin(kTop)
      .OnPress([] { AnimationManager::OfCanvas()->ShowSettings(InCanvas("MenuSettings")); })
      .Add<PauseButton>();
}

void AddBottomBar(Node canvas) {
  // As deep as the bottom of the screen that the canvas is laid out for, and no deeper: a taller screen
  // shows the level's scene going on below it.
  constexpr float kTopEdge = -530;
  constexpr float kDepth = 120;
  const Node bar = kit::Group(canvas, "bar_bottom").FullWidth();
  constexpr float kEdge = 36;
  // The plank runs from -530 down to -650 and the edge goes on from there to -686. Both are placed
  // by their middles, hence the halves.
  kit::Picture(bar, "Plank", "field/bottom-bar", {{0, kTopEdge - kDepth / 2}, {0, kDepth}}).FullWidth();
  kit::Picture(bar, "Edge", "field/bottom-bar-edge", {{0, kTopEdge - kDepth - kEdge / 2}, {0, kEdge}})
      .FullWidth();
  // The turn follows from the place: about -34 at x -308 and 32 at x 288. Paws on the two sides
  // lean opposite ways, and more so further out.
  for (const Vec2 at : {Vec2{-308, -598}, Vec2{-172, -612}, Vec2{196, -586}, Vec2{288, -612}}) {
    kit::Picture(bar, "Paw", "field/paw-print", {.at = at}).Turned(at.x / 9);
  }
  kit::Picture(bar, "Sprig", "field/sprig", {.at = {14, kTopEdge - 16}}).Pin(kLeft);
  // The left sprig mirrored by a negative width. Each one stands 14 in from its own side of the
  // screen.
  kit::Picture(bar, "Sprig", "field/sprig", {.at = {-14, kTopEdge - 16}}).Pin(kRight)->SetLocalScale({-1, 1});
}

void AddShotsCounter(Node camera) {
  constexpr Vec2 kOnTheSpool{0, -400};
  const Node space = AddPixelSpace(camera, "CanvasMoves");
  space->SetSorting({sorting::kForeground, 1});
  const Node moves =
      kit::Label(space, "Moves", {}, {kOnTheSpool, {84, 56}, {.outline = Color::Hex(0x064E5E), .font = 42}});
  // Here the number itself jumps. The glows below are its children, so they follow its place and
  // its scale.
  Count(moves, moves, 1.25f);
  moves->AddChild("PlusglowBack")->Add<ParticleSystem>(Sparkles(Color::Hex(0x9BE84E), 110), false);
  moves->AddChild("MinusGlow")->Add<ParticleSystem>(Sparkles(Color::Hex(0xFF3D4E), 110), false);
  // Only a point to aim at. BuildMarker in goal_templates.cpp finds it as "CanvasMoves/arrow" and
  // sends the flying numbers there, so neither name can change on its own.
  space->AddChild("arrow", kOnTheSpool);
  kit::Hand(space, "Hand", {.at = {90, -376}}).Hidden()->SetSorting({sorting::kPopup, 1});
}

}  // namespace glimtor
