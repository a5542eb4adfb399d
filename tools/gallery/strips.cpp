/*
 * Poses characters at moments of their clips, one figure to a cell. Troupes lists who shares a
 * picture, with a builder, a cell size and a foot line for each; DrawStrips asks a hidden model
 * for its clips, and DrawStrip builds a fresh figure for each frame, since the whole page is drawn
 * at once.
 */
#include "strips.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "scenes/characters/characters.h"

namespace gallery {
namespace {

using namespace engine;
using namespace glimtor;

constexpr Vec2 kBipedCell{240, 290};
constexpr float kBipedFeet = -138;

Node BuildParachutist(Node parent) {
  const Node kitten = BuildKitten(parent);
  kitten->Child("parachute")->Show();
  return kitten;
}

void DrawStrip(Page& page, const Character& character, const Clip& clip, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Takes the middle of each slice, so the ends of a clip are left out: 8 frames of a 2 second
    // clip fall at 0.125, 0.375 and so on to 1.875.
    const float time = clip.length * (frame + 0.5f) / frames;
    const Node figure =
        character.build(page.AddCell(character.cell, fmt::format("{} {:.2f}", clip.name, time)));
    figure->SetLocalPosition({0, character.originY});
    // Parts with animators of their own run on the same clock, wrapped to their own length: at 1.5
    // s a 0.4 s clip stands at 0.3. The figure's own animator comes last, so the named clip has
    // the final say.
    for (const auto& part : figure->AllInChildren<Animator>())
      part->Play({}, std::fmod(time, part->ClipLength()));
    figure->Get<Animator>()->Play(clip.name, time);
  }
}

}  // namespace

std::vector<Troupe> Troupes() {
  Troupe heroes{"heroes", {}, 1};
  for (int number = 1; number <= kHeroCount; ++number) {
    // The number is captured by value, because the builder runs long after this loop has ended.
    heroes.characters.push_back(
        {[=](Node p) { return BuildHero(p, "Hero", number); }, kBipedCell, kBipedFeet});
  }
  heroes.characters.push_back({[](Node p) { return BuildAlice(p); }, kBipedCell, kBipedFeet});

  Troupe chicks{"chicks", {{[](Node p) { return BuildChick(p); }, {120, 110}}}, 4};
  for (Plumage plumage :
       {Plumage::kBlue, Plumage::kGreen, Plumage::kRed, Plumage::kViolet, Plumage::kYellow}) {
    chicks.characters.push_back(
        {[=](Node p) { return BuildGiantChick(p, "Chick", plumage); }, {240, 220}, -20});
  }

  Troupe small{"small",
               {{[](Node p) { return BuildChameleon(p); }, {160, 110}},
                {[](Node p) { return BuildButterfly(p); }, {160, 100}},
                {[](Node p) { return BuildBubbleKitten(p); }, {160, 70}}},
               12};
  for (int grade = 0; grade < 3; ++grade) {
    small.characters.push_back({[=](Node p) { return BuildBee(p, "Bee", grade); }, {160, 100}});
  }

  // Troupes that give no frame count, such as lumo and popups, take the default of 8.
  return {{"lumo", {{[](Node p) { return BuildLumo(p); }, kBipedCell, kBipedFeet}}},
          {"rooster", {{[](Node p) { return BuildRooster(p); }, kBipedCell, kBipedFeet}}, 4},
          {"kittens",
           {{BuildParachutist, {160, 200}, -95}, {[](Node p) { return BuildBoxKitten(p); }, {160, 190}, -90}},
           6},
          {"popups",
           {{[](Node p) { return BuildPeekingLumo(p); }, {240, 200}, -76},
            {[](Node p) { return BuildBreakingHeart(p); }, {240, 200}}}},
          heroes,
          chicks,
          small};
}

void DrawStrips(Page& page, const Troupe& troupe) {
  for (const Character& character : troupe.characters) {
    // Built outside the page just to read its clips, and kept until the loop over them is done.
    const Node model = character.build(nullptr);
    model->Hide();
    for (const Clip& clip : model->Get<Animator>()->Clips())
      DrawStrip(page, character, clip, troupe.framesPerClip);
    model->Destroy();
  }
}

}  // namespace gallery
