// The words that cheer the player on.

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/level/change_colors.h"
#include "game/level/mainscript.h"
#include "game/ui/self_hiding.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play.h"

namespace glimtor {
namespace {

/// Springs up, hangs, and floats away before its object hides itself.
const ClipSet& Flourish() {
  // Full size is reached at 0.35 seconds and held until 1.4, while the rise begins at 1.2. The
  // opacity is 0 at 1.85, just before the end at 1.9, so nobody sees the object vanish. Keep that
  // order when changing the times.
  static const ClipSet set{
      .clips = {{.name = "flourish",
                 .length = 1.9f,
                 .tracks = {{"",
                             Channel::kScale,
                             {{0, 0.2f}, {0.35f, 1, Ease::kOutBack}, {1.4f, 1}, {1.9f, 1.12f}}},
                            {"", Channel::kRotation, {{0, -12}, {0.6f, 0, Ease::kOutElastic}}},
                            {"", Channel::kY, {{1.2f, 0}, {1.9f, 36, Ease::kIn}}},
                            {"", Channel::kOpacity, {{0, 0}, {0.1f, 1}, {1.4f, 1}, {1.85f, 0}}}}}},
      .first = "flourish",
      .onlyForLooks = true};
  return set;
}

/// Makes a hidden object and returns its moving part.
Node AddStage(Node canvas, std::string_view name, float y) {
  // Two nodes, because the clip writes the height, scale and turn of the node it plays on. The
  // outer one keeps the place and is hidden or shown; the inner one moves from 0. For the combo at
  // -190, the rise of 36 ends at -154. An animator on the outer node would overwrite its place.
  const Node body = kit::Group(kit::Group(canvas, name, {.at = {0, y}}).Hidden(), "Image");
  body->Add<Animator>(Flourish());
  return body;
}

// The stars are a child of the moving part, so their source travels with the words. They shoot out
// from a flat box, are slowed by drag and then pulled down.
void AddStars(Node body, int count) {
  body->AddChild("Stars")->Add<ParticleSystem>(ParticleLook{.sprites = {"fx/star-gold", "fx/sparkle"},
                                                            .burst = count,
                                                            .life = {0.6f, 1.1f},
                                                            .box = {300, 30},
                                                            .speed = {150, 420},
                                                            .gravity = {0, -300},
                                                            .drag = 2.5f,
                                                            .scale = {0.4f, 0.9f},
                                                            .spin = {-240, 240}});
}

Node AddCombo(Node canvas) {
  const Node body = AddStage(canvas, "ComboObject", -190);
  const Node combo = body->Parent();
  // It belongs on the outer object, the one that is handed to mainscript, and not on the moving
  // part.
  combo->Add<AutoDisable>();
  const auto colors = combo->Add<changeColors>();
  // Left without text, and handed to changeColors together with the colours that follow.
  colors->comboText = kit::Label(body, "Text", {}, {.size = {520, 90}, .font = 56});
  for (const std::uint32_t rgb :
       {0xFFE45C, 0xFFB347, 0xFF9AB8, 0x9BE84E, 0x8FE6FF, 0xEAB0FF, 0xA8FFF0, 0xFFFFFF}) {
    colors->newColor.push_back(Color::Hex(rgb));
  }
  return combo;
}

// Returns the outer object, which is the one to show. `stars` grows with the praise: 8, 14 and 22
// in the calls below.
Node AddCompliment(Node canvas, std::string_view name, Phrase word, int stars) {
  const Node body = AddStage(canvas, name, -70);
  AddStars(body, stars);
  // Added before the label, so that the word lies on the banner.
  kit::Picture(body, "Banner", "fx/praise-banner");
  kit::Label(body, "Text", word, {.size = {320, 70}, .style = kit::Outlined(kit::kPink), .font = 48});
  body->Parent()->Add<AutoDisable>();
  return body->Parent();
}

// This one is not handed to mainscript and nothing is returned, so "WonderPop" is the only handle
// that this code leaves for finding it.
void AddWonderPop(Node canvas) {
  const Node body = AddStage(canvas, "WonderPop", 90);
  kit::Rays(body, "Rays", {.size = {760, 760}, .color = kit::kHoney.WithAlpha(0.7f)});
  AddConfetti(body->AddChild("Confetti"));
  AddStars(body, 30);
  kit::Label(body, "Text", Phrase("WONDERFUL!"), {.size = {620, 130}, .style = kit::kGold, .font = 82});
  // A component of its own, where the other words use AutoDisable.
  body->Parent()->Add<AutoDisableWonderPop>();
}

}  // namespace

// The combo stands at -190, the compliments at -70 and the large word at 90, so a combo and a
// compliment can be up together. The three compliments share one place and would cover each other
// if shown at once.
void AddPraise(Node canvas, mainscript& level) {
  level.comboObject = AddCombo(canvas);
  level.perfect1 = AddCompliment(canvas, "Perfect1", Phrase("GOOD!"), 8);
  level.perfect2 = AddCompliment(canvas, "Perfect2", Phrase("GREAT!"), 14);
  level.perfect3 = AddCompliment(canvas, "Perfect3", Phrase("PERFECT!"), 22);
  AddWonderPop(canvas);
}

}  // namespace glimtor
