// The row of honey pots under the field.

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/level/background.h"
#include "game/level/pot.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play.h"

namespace glimtor {
namespace {

// In world units. The mouths reach from wall to wall, and are deep enough for the fastest fall.
constexpr float kRimY = -5;
// The distance between the middles of two pots, and the width of a mouth as well, so the mouths
// touch without gaps. Five of them span 7.59.
constexpr float kPitch = 1.518f;
constexpr Vec2 kMouth{kPitch, 0.8f};
// How far the middle of a mouth lies below the rim. That puts it at -5.75, and with a height of
// 0.8 it reaches from -5.35 down to -6.15.
constexpr float kMouthDepth = 0.75f;

struct Glaze {
  const char* front;
  Color outline;
};
constexpr Glaze kTeal{"field/pot-front-teal", Color::Hex(0x064E5E)};
constexpr Glaze kViolet{"field/pot-front-violet", kit::kViolet.outline};
constexpr Glaze kRose{"field/pot-front-rose", kit::kPink.outline};

void AddPot(Node row, int place, Glaze glaze) {
  const Node object = row->AddChild("Pot", {static_cast<float>(place) * kPitch, kRimY});
  object->SetLayer(layer::kPot);
  const auto mouth = object->Add<BoxCollider>(kMouth);
  mouth->SetOffset({0, -kMouthDepth});
  mouth->SetTrigger(true);

  const Node look = kit::Group(AddPixelSpace(object, "Space"), "Look");
  // The back has a sorting of its own, apart from the foreground one of the row, so that a ball
  // can drop between it and the front.
  kit::Picture(look, "Back", "field/pot-back")->SetSorting({sorting::kDefault, 5});
  const Node fire = kit::Picture(look, "Fire", "field/pot-fire").Hidden().PoppingIn();
  fire->Add<HotPot_fire>();
  kit::Picture(look, "Front", glaze.front);

  const auto pot = object->Add<Pot>();
  pot->label = kit::Label(look, "Text", {}, {{0, -48}, {100, 40}, {.outline = glaze.outline, .font = 27}});
  // Each splash squashes the pot, but only a bonus lights the fire. The squash is applied to
  // `look` and not to `object`, so the collider keeps its size.
  pot->onSplash.Add([=](bool isBonus) {
    if (isBonus) fire->Show();
    look->SetLocalScale({1.08f, 0.9f});
    TweenScale(look, {1, 1}, {.seconds = 0.45f, .ease = Ease::kOutElastic});
  });
}

}  // namespace

void AddPots() {
  const Node row = CreateObject("CanvasPots");
  row->SetSorting({sorting::kForeground});

  const Node shade = AddPixelSpace(row, "Black");
  shade->SetSorting({sorting::kScenery});
  kit::Picture(shade, "Shade", "fx/glow", {{0, -520}, {1300, 220}, kit::kNight.WithAlpha(0.5f)}).image->fit =
      Image::Fit::kStretch;

  // Places run from -2 to 2, with the rose pot in the middle at 0. Another pot would need a new
  // start here and a wider box below.
  int place = -2;
  for (const Glaze& glaze : {kTeal, kViolet, kRose, kViolet, kTeal}) AddPot(row, place++, glaze);

  // What falls through a pot is behind the bottom bar from here on.
  const Node depths = row->AddChild("Depths", {0, -8.5f});
  depths->SetLayer(layer::kPot);
  // From -7 down to -10, wholly below the mouths, so a ball meets a mouth first. It is as wide as
  // all five pots.
  depths->Add<BoxCollider>(Vec2{5 * kPitch, 3});
  depths->Add<optimization>();
}

}  // namespace glimtor
