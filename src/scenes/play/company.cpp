// Lumo and the others who stand beside the launcher, the kitten's box, and the insects.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/field/object_pooling.h"
#include "game/level/characters.h"
#include "game/level/companions.h"
#include "game/level/figures.h"
#include "game/level/insects.h"
#include "scenes/characters/characters.h"
#include "scenes/play/play.h"

namespace glimtor {
namespace {

constexpr Vec2 kLeftPlace{-2.35f, -4.8f};
// Used for the kitten's box and for the companion on the right, so a change here moves both.
constexpr Vec2 kRightPlace{2.75f, -4.76f};
/// Lower than any shot can fly, so that only falling balls meet a bee and the aim line stays true. A ball
/// fits between two bees, and between a bee and the wall.
constexpr std::array<Vec2, 2> kBeeSlots{{{2.0f, -4.25f}, {3.0f, -3.95f}}};
// The slots are about 1.04 apart, so two circles of this radius leave a gap of about 0.68 between
// them. A larger radius narrows the way for a ball by twice the increase.
constexpr float kBeeRadius = 0.18f;

Node AddSprite(Node parent, std::string_view name, std::string_view sprite, Vec2 at = {}) {
  const Node object = parent->AddChild(name, at);
  object->Add<SpriteRenderer>(sprite);
  return object;
}

// The round glow is squeezed to a height of 0.35, and `width` alone makes it fit the figure.
void AddShadow(Node parent, float width) {
  const Node shadow = AddSprite(parent, "Shadow", "fx/glow");
  shadow->SetLocalScale({width, 0.35f});
  shadow->Get<SpriteRenderer>()->color = Color::Hex(0x24103C, 0.8f);
}

/// The kitten's presents hop when one of them arrives.
const ClipSet& Presents() {
  // Built on the first call and then shared. The trigger "Idle" starts the hop at once, without a
  // fade. The way back has no trigger, so the presents return to rest when the half second is
  // over.
  static const ClipSet set{
      .clips = {{.name = "rest"},
                {.name = "hop",
                 .length = 0.5f,
                 .tracks =
                     {{"", Channel::kY, {{0, 0}, {0.15f, 0.16f, Ease::kOut}, {0.5f, 0, Ease::kOutBounce}}}}}},
      .transitions = {{.to = "hop", .trigger = "Idle", .fade = 0}, {.from = "hop", .to = "rest"}},
      .first = "rest",
      .onlyForLooks = true};
  return set;
}

// Builds all the heroes in advance and hides each one. They come back in the order of their
// numbers, so index 0 holds hero1 and the last index is kHeroCount - 1.
std::vector<Node> AddHiddenHeroes(Node parent) {
  AddShadow(parent, 1.7f);
  const Node facingLeft = parent->AddChild("Heroes");
  // The negative width mirrors the whole group, so the heroes are built as usual and need no
  // left-facing pictures.
  facingLeft->SetLocalScale({-0.82f, 0.82f});
  std::vector<Node> heroes;
  for (int number = 1; number <= kHeroCount; ++number) {
    heroes.push_back(BuildHero(facingLeft, fmt::format("hero{}", number), number));
    heroes.back()->Add<CoHeroAnimation>();
    heroes.back()->Hide();
  }
  return heroes;
}

// The collider sits on the object and the three looks are its children, so a change of look leaves
// the collision as it is. Grades 0 to 2 become "bee1" to "bee3".
void BuildBug(Node object) {
  object->SetLayer(layer::kBug);
  object->SetSorting({sorting::kForeground, 2});
  const auto body = object->Add<CircleCollider>(kBeeRadius);
  // A trigger reports what touches it and doesn't stop it.
  body->SetTrigger(true);
  body->SetMaterial({.friction = 0, .bounce = 0.7f});
  const auto addLook = [&](int grade) {
    const Node look = BuildBee(object, fmt::format("bee{}", grade + 1), grade);
    look->Add<BeeAnim>();
    return look;
  };
  const auto bug = object->Add<Bug>();
  bug->bee1 = addLook(0);
  bug->bee2 = addLook(1);
  bug->bee3 = addLook(2);
}

void BuildFlittingButterfly(Node object) {
  object->SetLayer(layer::kButterfly);
  object->SetSorting({sorting::kEffects});
  object->Add<CircleCollider>(0.3f)->SetTrigger(true);
  object->Add<butterfly>();
  // At 90 a second and a life of 0.3 to 0.5 seconds, some 27 to 45 sparkles are alive at a time.
  object->Add<ParticleSystem>(ParticleLook{.sprites = {"fx/sparkle"},
                                           .colors = {Color::Hex(0xFFE45C), Color::Hex(0xEAB0FF)},
                                           .rate = 90,
                                           .life = {0.3f, 0.5f},
                                           .radius = 18,
                                           .scale = {0.3f, 0.7f},
                                           .leavesTrail = true});
  BuildButterfly(object);
}

}  // namespace

// AddLevelPlay stores the returned node in creatorBall::lumoBabyBox, through which the kitten and
// the presents below it can be reached.
Node AddKittenBox() {
  const Node box = CreateObject("Box", kRightPlace);
  box->SetSorting({sorting::kScenery, 1});
  AddShadow(box, 1.7f);
  AddSprite(box, "BoxBack", "kittens/box-back");
  const Node kitten = AddSprite(box, "BoxFront", "kittens/box-front")->AddChild("LumoBaby");
  kitten->Add<ObjectPoolingElement>();
  BuildBoxKitten(kitten);
  kitten->Hide();

  // The animator sits on "Anim", so the presents hop and the box stands still. The hop writes this
  // node's height, starting and ending at 0, which is why the offsets are on the milk and the fish
  // and not here.
  const Node presents = box->AddChild("FrontObjects")->AddChild("Anim");
  AddSprite(presents, "Milk", "kittens/milk", {-0.72f, -0.04f})->Hide();
  // What a top cell gives up is a fish.
  const Node fish = AddSprite(presents, "Rat", "goals/fish", {-0.62f, 0.14f});
  fish->SetLocalScale(0.6f);
  fish->Hide();
  presents->Add<Animator>(Presents());
  return box;
}

void AddCompanions() {
  const Node slots = CreateObject("Spiders");
  // The parent stands at the origin, so the slots can be given as places in the world.
  for (const Vec2 slot : kBeeSlots) slots->AddChild("Slot", slot);

  const Node company = CreateObject("Companions");
  company->SetSorting({sorting::kScenery, 2});
  const auto companions = company->Add<Companions>();
  companions->left = company->AddChild("Left", kLeftPlace);
  companions->right = company->AddChild("Right", kRightPlace);
  companions->butterflies = company->Add<creatorButterFly>();
  // Only the left place gets a shadow here, as the box at the right place brings its own.
  AddShadow(companions->left, 2);
}

// Each entry is a function that dresses an empty object when a copy is made, so nothing is built
// here. Assigning by path replaces an entry that is already there.
void AddPlayTemplates(Catalogue& catalogue) {
  auto& templates = catalogue.templates;
  templates["Prefabs/Lumo"] = [](Node object) { BuildLumo(object)->Add<LumoAnimationManager>(); };
  templates["Prefabs/Rooster"] = [](Node object) { BuildRooster(object)->Add<Rooster>(); };
  // Each copy gets its own full set of heroes. The right side of an assignment runs first, so they
  // are built before the `hero` component is added.
  templates["Prefabs/AnyHero"] = [](Node object) { object->Add<hero>()->cats = AddHiddenHeroes(object); };
  templates["Prefabs/OwnHero"] = [](Node object) {
    object->Add<HeroIntro>()->heroes = AddHiddenHeroes(object);
  };
  templates["Prefabs/Bee"] = BuildBug;
  templates["Prefabs/Butterfly"] = BuildFlittingButterfly;
  templates["Prefabs/TargetChickenEgg"] = [](Node object) {
    BuildChick(object)->Get<Animator>()->Play("cheer");
    object->SetLocalScale(1.6f);
  };
}

}  // namespace glimtor
