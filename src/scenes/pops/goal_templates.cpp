/*
 * Registers the builders for the goal items on their way, for the numbers that show a change of
 * the shots left, and for the stars in the top cells. AddGoalTemplates fills the catalogue from
 * two tables and adds two builders that need code of their own. A builder runs only when a copy is
 * made. BuildMarker looks for the shots counter at that moment, so AddShotsCounter must have run
 * by then.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/field/level_data.h"
#include "game/level/smooth_move.h"
#include "game/level/target_star.h"
#include "scenes/effects/sparks.h"
#include "scenes/kit/basics.h"
#include "scenes/pops/pops.h"

namespace glimtor {
namespace {

constexpr Color kGold = Color::Hex(0xFFE45C);

struct Traveller {
  std::string_view path;
  std::string_view sprite;
  /// In pixels.
  float size;
};

// The paths are the keys by which copies are asked for. AddPools hands some of them to mainscript
// as plain strings, so a path changed here must be changed there too.
constexpr auto kTravellers = std::to_array<Traveller>({
    {"Prefabs/TargetFixedBall", "goals/web", 76},
    {"Prefabs/TargetKey", "goals/key", 76},
    {"Prefabs/TargetHexagon", "goals/cat-food", 96},
    {"Prefabs/TargetStarMilk", "goals/milk", 60},
    {"Prefabs/TargetStarRat", "goals/fish", 60},
    {"Particles/TargetCenterball", "goals/milk", 130},
    {"Particles/TargetWindMill", "goals/biscuits", 130},
    {"Particles/TargetCage", "goals/clew", 130},
    {"Particles/TargetChameleon", "goals/chameleon", 130},
});

struct Marker {
  std::string_view path;
  std::string_view sprite;
  // Picks the movement as well as the sound in BuildMarker.
  bool bringsShots;
};

constexpr auto kMarkers = std::to_array<Marker>({
    {"Prefabs/TargetBalls", "fx/plus-3", true},
    {"Prefabs/TargetExtra2Ball", "fx/plus-2", true},
    {"Prefabs/TargetDetract1Ball", "fx/minus-1", false},
    {"Prefabs/TargetDetract2Ball", "fx/minus-2", false},
    {"Prefabs/TargetDetract3Ball", "fx/minus-3", false},
});

// The tracks name the child "Picture", so the item wobbles while its glow and its trail stay
// steady. That name must match the one in BuildTraveller. The clip sets only scale and turn and
// leaves the route of the object alone.
const ClipSet& TravellerClips() {
  static const ClipSet clips{
      .clips = {{.name = "Fly",
                 .length = 2.2f,
                 .tracks = {{"Picture", Channel::kScale, {{0, 0.6f}, {0.2f, 1.25f, Ease::kOut}, {0.7f, 1}}},
                            {"Picture",
                             Channel::kRotation,
                             {{0, 0}, {0.25f, -18}, {0.7f, 14}, {1.2f, -14}, {1.7f, 10}, {2.2f, 0}}}}}},
      .first = "Fly",
      .onlyForLooks = true};
  return clips;
}

/// A goal item on its way, under the canvas.
void BuildTraveller(Node copy, std::string_view sprite, float size) {
  copy->SetSorting({sorting::kInterface, 10});
  sparks::Emit(copy->AddChild("Trail"), {{.sprites = {"fx/sparkle", "fx/star"},
                                          .colors = {kWhite, kGold},
                                          .rate = 30,
                                          .life = {0.3f, 0.5f},
                                          .radius = size / 4,
                                          .speed = {10, 50},
                                          .scale = {0.35f, 0.7f},
                                          .endScale = 0.3f,
                                          .spin = {-200, 200},
                                          .leavesTrail = true}});
  // The glow grows with the item: about 137 across for a size of 76, and 234 for 130. It is added
  // before the picture, so that it lies behind.
  kit::Picture(copy, "Glow", "fx/glow-warm", {.size = {size * 1.8f, size * 1.8f}});
  kit::Picture(copy, "Picture", sprite, {.size = {size, size}});
  copy->Add<Animator>(TravellerClips());
}

/// The same animals are kittens to rescue in one mode and thieves of biscuits in another.
void BuildAnimalTraveller(Node copy) {
  // The mode is read when a copy is made and not when the template is registered, so one template
  // serves levels of both kinds.
  BuildTraveller(copy, LevelData::mode == ModeGame::Egg ? "goals/biscuits" : "goals/kitten", 76);
}

/// The change of the shots left, which swells, swoops to the shots counter and fades.
void BuildMarker(Node marker, const Marker& look) {
  marker->SetSorting({sorting::kEffects, 2});
  // The number is a child, so the swelling, the flight and the fading all act on it, while
  // `marker` stays where it was put.
  const Node number = marker->AddChild("Number");
  number->Add<SpriteRenderer>(look.sprite);
  number->SetLocalScale(0.4f);
  TweenScale(number, {1.5f, 1.5f}, {.seconds = 0.3f, .ease = Ease::kOutBack});
  // Read once, when the marker is built, so the number doesn't follow a counter that moves later.
  const Vec2 counter = Require("CanvasMoves/arrow")->Position();
  (look.bringsShots ? number->Add<SmoothMove2>()->targetPos : number->Add<SmoothMove1>()->targetPos) =
      counter;
  // The number has swelled by 0.3 seconds, starts to fade at 0.7 and is gone at 1.
  TweenOpacity(number, 0, {.seconds = 0.3f, .delay = 0.7f});
  marker->Add<TargetDestroy>();
  // The sound comes with the building itself, so a marker made in advance would be heard too
  // early.
  PlaySound(look.bringsShots ? sfx::extraBall : sfx::fallPoint);
}

// "Appear" leads into "Shine" without a trigger. It ends with the star at a turn of 0, where
// "Shine" begins and also ends, so neither the change nor the loop makes the star jump. "Star" and
// "Glow" are the names of children in BuildTargetStar.
const ClipSet& StarClips() {
  static const ClipSet clips{
      .clips = {{.name = "Appear",
                 .length = 0.5f,
                 .tracks = {{"Star", Channel::kScale, {{0, 0}, {0.5f, 1, Ease::kOutBack}}},
                            {"Star", Channel::kRotation, {{0, -140}, {0.5f, 0, Ease::kOut}}}}},
                {.name = "Shine",
                 .length = 2.4f,
                 .loops = true,
                 .tracks = {{"Star", Channel::kRotation, {{0, 0}, {0.6f, 8}, {1.8f, -8}, {2.4f, 0}}},
                            {"Glow", Channel::kOpacity, {{0, 1}, {1.2f, 0.5f}, {2.4f, 1}}}}}},
      .transitions = {{.from = "Appear", .to = "Shine"}},
      .first = "Appear",
      .onlyForLooks = true};
  return clips;
}

/// A faint outline in an empty top cell, and a golden star in one that the player has cleared.
void BuildTargetStar(Node star) {
  // One below the usual order of the balls, so that a ball in the cell covers the star.
  star->SetSorting({sorting::kBall, -1});
  star->Add<SpriteRenderer>("fx/star")->color = kWhite.WithAlpha(0.25f);
  // Glow and star share a parent, so one call shows or hides both, and the faint outline stays
  // visible either way.
  const Node earned = star->AddChild("Earned");
  earned->AddChild("Glow")->Add<SpriteRenderer>("fx/glow-warm");
  earned->AddChild("Star")->Add<SpriteRenderer>("fx/star-gold");
  earned->Add<Animator>(StarClips());
  earned->Hide();
  star->Add<TargetStar>()->earnedLook = earned;
}

}  // namespace

void AddGoalTemplates(Catalogue& catalogue) {
  for (const Traveller& look : kTravellers) {
    // The lambda keeps a reference to the table's entry. That works because the tables live as
    // long as the program; with a local table the reference would dangle once this function
    // returned. Unlike an assignment, `emplace` leaves an entry that already has this path.
    catalogue.templates.emplace(look.path,
                                [&look](Node copy) { BuildTraveller(copy, look.sprite, look.size); });
  }
  for (const Marker& look : kMarkers) {
    catalogue.templates.emplace(look.path, [&look](Node marker) { BuildMarker(marker, look); });
  }
  catalogue.templates.emplace("Prefabs/TargetFirstAnimal", BuildAnimalTraveller);
  catalogue.templates.emplace("Prefabs/TargetStar", BuildTargetStar);
}

}  // namespace glimtor
