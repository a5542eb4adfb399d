/*
 * Sets up the pools of bursts, splashes, score numbers and rescued kittens. AddPoolTemplates
 * registers a builder for each prefab path, and AddPools describes one pool for each kind by the
 * same path, so the templates must be registered before a pool makes a copy. AddPools also tells
 * mainscript which goal items to use, so the controller must already be on "Main Camera".
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/common/layers.h"
#include "game/field/find_corner.h"
#include "game/field/object_pooling.h"
#include "game/level/mainscript.h"
#include "scenes/characters/characters.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/basics.h"
#include "scenes/pops/pops.h"

namespace glimtor {
namespace {

// These names serve both as keys of the catalogue and as prefabs of the pools, which keeps the two
// in step.
constexpr std::string_view kBurst = "Prefabs/BallExplode";
constexpr std::string_view kSplash = "Prefabs/HoneySplash";
constexpr std::string_view kScore = "Prefabs/ScoreText";
constexpr std::string_view kKitten = "Prefabs/BabyAnimal";

constexpr int startInstantiateBallExplCount = 20;
constexpr int startInstantiatePotExplCount = 50;
constexpr int startInstantiatScoreCount = 30;

/// On the grass behind the pots, clear of the launcher.
constexpr std::array<Vec2, FindCorner::kSlots> kLandingSpots{
    {{1.8f, -4.95f}, {-3.45f, -4.95f}, {3.45f, -5.0f}, {-1.7f, -5.0f}, {2.6f, -5.05f}}};

void BuildBurst(Node burst) {
  AddPopBurst(burst);
  // The kind given to the element must be the one that AddPools fills with this prefab. The same
  // holds for the other builders below.
  burst->Add<ObjectPoolingElement>(ParticleType::ballExplParticle)->hues = {
      Color::Hex(0x6CC6FF), Color::Hex(0x94F062), Color::Hex(0xFF7A85), Color::Hex(0xD294FF),
      Color::Hex(0xFFE45C)};
}

void BuildSplash(Node splash) {
  AddHoneySplash(splash);
  splash->Add<ObjectPoolingElement>(ParticleType::honeyParticle);
}

const ClipSet& ScoreClips() {
  // The number pops up in 0.22 seconds and climbs 46 pixels in one second. It has faded out at
  // 0.95, before the climb ends.
  static const ClipSet clips{
      .clips = {{.name = "Float",
                 .tracks = {{"Text", Channel::kScale, {{0, 0.3f}, {0.22f, 1, Ease::kOutBack}}},
                            {"Text", Channel::kY, {{0, 0}, {1, 46, Ease::kOut}}},
                            {"Text", Channel::kOpacity, {{0.6f, 1}, {0.95f, 0}}}}}},
      .onlyForLooks = true};
  return clips;
}

void BuildScore(Node score) {
  score->SetSorting({sorting::kEffects, 1});
  // The animator sits on this node and finds the label below it by the name "Text", so the climb
  // is measured in pixels and the place of `score` stays free.
  const Node pixels = AddPixelSpace(score, "Number");
  kit::Label(pixels, "Text", {}, {.font = 23});
  pixels->Add<Animator>(ScoreClips());
  score->Add<ObjectPoolingElement>(ParticleType::scoreText);
}

void BuildRescuedKitten(Node kitten) {
  // The scale goes on the node that BuildKitten returns.
  BuildKitten(kitten)->SetLocalScale(0.85f);
  kitten->Add<ObjectPoolingElement>(ParticleType::babyFox);
}

void AddLandingZone() {
  const Node zone = CreateObject("LandingZone");
  // The size of the array comes from FindCorner::kSlots, so the points always match the number it
  // expects. They are numbered from 0 and exist before FindCorner is added.
  for (std::size_t slot = 0; slot < kLandingSpots.size(); ++slot) {
    zone->AddChild("ParachutePoint" + std::to_string(slot), kLandingSpots[slot]);
  }
  zone->Add<FindCorner>();
}

}  // namespace

void AddPoolTemplates(Catalogue& catalogue) {
  catalogue.templates.insert({{std::string(kBurst), BuildBurst},
                              {std::string(kSplash), BuildSplash},
                              {std::string(kScore), BuildScore},
                              {std::string(kKitten), BuildRescuedKitten}});
}

void AddPools() {
  const Node root = CreateObject("ObjectPooling");
  const Node kittens = CreateObject("PoolingAnimals");
  // The kittens have a root of their own because of this sorting, which puts them over balls of a
  // lower order.
  kittens->SetSorting({sorting::kBall, 300});

  _ObjectPooling& pools = *root->Add<_ObjectPooling>();
  const auto fill = [&](ParticleType type, std::string_view prefab, Node parent, int count) {
    // Replaces the whole description of the pool, so a field that isn't named here goes back to
    // its default.
    pools.PoolOf(type) = {.prefab = std::string(prefab), .parent = parent, .startCount = count};
  };
  fill(ParticleType::ballExplParticle, kBurst, root->AddChild("Bursts"), startInstantiateBallExplCount);
  fill(ParticleType::honeyParticle, kSplash, root->AddChild("Splashes"), startInstantiatePotExplCount);
  fill(ParticleType::scoreText, kScore, root->AddChild("Scores"), startInstantiatScoreCount);
  // The start count is 0, so no kitten is asked for in advance, unlike the 20 bursts, 50 splashes
  // and 30 scores.
  fill(ParticleType::babyFox, kKitten, kittens, 0);
  AddLandingZone();

  mainscript& level = *Require("Main Camera")->Get<mainscript>();
  // These strings must match the paths registered by AddGoalTemplates letter for letter, as the
  // compiler can't check them.
  level.targetFixedBall = "Prefabs/TargetFixedBall";
  level.targetKey = "Prefabs/TargetKey";
  level.targetFirstAnimal = "Prefabs/TargetFirstAnimal";
  level.targetHexagon = "Prefabs/TargetHexagon";
}

}  // namespace glimtor
