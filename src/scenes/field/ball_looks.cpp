// What some kinds of ball wear, as their first child, in place of a sprite.

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/field/hex.h"
#include "game/level/figures.h"
#include "scenes/characters/characters.h"
#include "scenes/field/field.h"
#include "scenes/kit/motion.h"

namespace glimtor {
namespace {

/// A giant chick is drawn over the balls round it.
constexpr int kGiantOrder = 110;

// Coats are numbered from 1 to this. The loops that build the sprites and the tracks must cover
// the same range, because a track finds its coat by name.
constexpr int kHoneyCells = 5;
constexpr float kFirstCoatTime = 0.1f;
constexpr float kCoatInterval = 0.22f;
// Must outlast the last coat. Coat 5 starts at 0.1 + 4 * 0.22 = 0.98 s and has faded out 0.6 s
// later, at 1.58 s. With more cells or a longer interval, the look would be destroyed in the
// middle of a fade.
constexpr float kPourSeconds = 1.6f;

// A quick squash, wide and flat at 0.06 s, that springs back to the full size on both axes.
const ClipSet& ObstacleClips() {
  static const ClipSet clips{
      .clips =
          {{.name = "ObstacleIdle",
            .length = 0.6f,
            .tracks = {{"Cap", Channel::kScaleX, {{0, 1}, {0.06f, 1.25f}, {0.6f, 1, Ease::kOutElastic}}},
                       {"Cap", Channel::kScaleY, {{0, 1}, {0.06f, 0.7f}, {0.6f, 1, Ease::kOutElastic}}}}}},
      .onlyForLooks = true};
  return clips;
}

void BuildObstacle(Node look) {
  // Makes up for the scale that the ball gives its obstacle.
  AddSprite(look, "Cap", "balls/mushroom-bumper")->SetLocalScale(1 / 0.6f);
  look->Add<Animator>(ObstacleClips());
}

// Sprites and tracks both take their names from here, so that they can't drift apart.
std::string CoatName(int cell) { return "Coat" + std::to_string(cell); }

/// The honey climbs the column, which zigzags to one `side` (-1 or 1), coating each cell before it pops.
Clip Pouring(std::string name, float side) {
  // The event falls on the clip's very end, when the jar and the coats are already gone from
  // sight.
  Clip clip{.name = std::move(name), .length = kPourSeconds, .events = {{kPourSeconds, "Poured"}}};
  clip.tracks.push_back(
      {"Jar", Channel::kScale, {{0, 1}, {0.12f, 1.3f}, {0.5f, 1.1f}, {0.8f, 0, Ease::kInBack}}});
  // The coats overlap in time. Cell 3 starts at 0.54 s, has its full size at 0.74 s, begins to
  // fade at 0.89 s and is gone at 1.14 s, while cell 4 starts at 0.76 s.
  for (int cell = 1; cell <= kHoneyCells; ++cell) {
    const float start = kFirstCoatTime + kCoatInterval * static_cast<float>(cell - 1);
    // A single key holds the coat at one X for the whole clip. The side is known only here, so the
    // sprite is built without an X of its own.
    clip.tracks.push_back({CoatName(cell), Channel::kX, {{0, side * hex::X({cell, 0})}}});
    clip.tracks.push_back(
        {CoatName(cell), Channel::kScale, {{start, 0}, {start + 0.2f, 1.1f, Ease::kOutBack}}});
    clip.tracks.push_back({CoatName(cell), Channel::kOpacity, {{start + 0.35f, 1}, {start + 0.6f, 0}}});
  }
  return clip;
}

// The coats exist from the start, so the resting clip has to keep them at opacity 0 while the jar
// rocks.
Clip HoneyAtRest() {
  Clip clip{.name = "Idle", .length = 2, .loops = true};
  clip.tracks.push_back({"Jar", Channel::kRotation, {{0, -4}, {1, 4}, {2, -4}}});
  for (int cell = 1; cell <= kHoneyCells; ++cell)
    clip.tracks.push_back({CoatName(cell), Channel::kOpacity, {{0, 0}}});
  return clip;
}

// Without a fade, either trigger cuts straight from rest to its pour. The two pours differ only in
// the sign of each coat's X.
const ClipSet& HoneyClips() {
  static const ClipSet clips{.clips = {HoneyAtRest(), Pouring("PourLeft", -1), Pouring("PourRight", 1)},
                             .transitions = {{.to = "PourLeft", .trigger = "honeyLeft", .fade = 0},
                                             {.to = "PourRight", .trigger = "honeyRight", .fade = 0}},
                             .first = "Idle",
                             .onlyForLooks = true};
  return clips;
}

/// Both the ivy ball's look and, once triggered, the pouring, which then removes itself.
void BuildHoneyBall(Node look) {
  // One below the giant chicks, yet still above the ordinary balls, which have order 0.
  look->SetSorting({sorting::kBall, kGiantOrder - 1});
  const Node honey = look->AddChild("Pot")->AddChild("Honey");
  AddSprite(honey, "Jar", "balls/ivy");
  // Sets just the heights, which are the same for a pour to the left or to the right.
  for (int cell = 1; cell <= kHoneyCells; ++cell)
    AddSprite(honey, CoatName(cell), "fx/honey-coat", {0, -hex::Y({cell, 0})});
  // The animator sits on "Honey", the parent of the jar and the coats that its tracks name. The
  // end of the pour destroys the whole `look`, not just this node.
  honey->Add<Animator>(HoneyClips())->On("Poured", [look] { look->Destroy(); });
}

void BuildChameleonLook(Node look) {
  // The ball hangs its look low, by the twig; the animal itself belongs in the middle.
  const Node figure = BuildChameleon(look);
  // Moves and shrinks the inner figure, so that the placing of `look` itself stays with the ball.
  figure->SetLocalPosition({0, 0.51f});
  figure->SetLocalScale(0.9f);
}

}  // namespace

// Files each look under the name by which it is asked for. The functions run later, once for each
// object made from the template, so they must not rely on anything local to this call.
void AddBallLooks(Catalogue& catalogue) {
  auto& looks = catalogue.templates;
  looks["Prefabs/LumoBabyBubble"] = [](Node look) { BuildBubbleKitten(look); };
  looks["Prefabs/FishBadge"] = [](Node look) { AddSprite(look, "Fish", "balls/fish-badge"); };
  looks["Particles/BallsPlus"] = [](Node look) { kit::Pulse(AddSprite(look, "Plus", "balls/plus-3")); };
  looks["Prefabs/Cage"] = [](Node look) { kit::Sway(AddSprite(look, "Cage", "balls/cage")); };
  // The key and the picture differ: this one shows milk. The chicks are the five templates below.
  looks["Prefabs/Chicken"] = [](Node look) { kit::Pulse(AddSprite(look, "Milk", "balls/milk")); };
  looks["Prefabs/WindMill"] = [](Node look) { kit::Spin(AddSprite(look, "Sails", "balls/windmill"), -60); };
  looks["Prefabs/Chameleon"] = BuildChameleonLook;
  looks["Prefabs/Obstacle"] = BuildObstacle;
  looks["Prefabs/HoneyBall"] = BuildHoneyBall;

  using enum Plumage;
  // The first entry spells out std::pair to fix the type of the list's elements; the braced ones
  // after it are converted to that type.
  for (const auto& chick : {std::pair{"Prefabs/BlueChick", kBlue},
                            {"Prefabs/RedChick", kRed},
                            {"Prefabs/GreenChick", kGreen},
                            {"Prefabs/YellowChick", kYellow},
                            {"Prefabs/PurpleChick", kViolet}}) {
    // The plumage is copied into the closure, since the list is gone by the time the template is
    // used.
    looks[chick.first] = [plumage = chick.second](Node look) {
      look->SetSorting({sorting::kBall, kGiantOrder});
      BuildGiantChick(look, "Chick", plumage)->Add<ChickenAnim>();
    };
  }
}

}  // namespace glimtor
