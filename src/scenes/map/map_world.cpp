/*
 * Puts the camera, the level buttons, the chests, the pin and the kitten into the world at places
 * that come from the layout. `AddMapCamera` runs first, because `AddLevelsMap` fetches the
 * `MapCamera` from it. The main map and the reward map then share the helpers and differ in
 * length, scenery and extras. Buttons are created bare and carry a function that dresses them
 * later.
 */
#include "scenes/map/map_world.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/progress/levels_map.h"
#include "game/progress/main_icon_move.h"
#include "game/progress/map_camera.h"
#include "game/progress/map_level.h"
#include "game/progress/map_screen.h"
#include "game/progress/waypoints_mover.h"
#include "scenes/characters/characters.h"
#include "scenes/flyin/flyin.h"
#include "scenes/kit/basics.h"
#include "scenes/map/map_layout.h"
#include "scenes/map/map_scenery.h"

namespace glimtor {
namespace {

constexpr float kButtonRadius = 0.6f;
/// The pin's tip stands on a button's top.
constexpr Vec2 kPivotOnButton{0, 0.36f};
constexpr float kLeftEnd = -1.4f;
constexpr float kKittenSpeed = 4;
constexpr Sorting kPinSorting{sorting::kDefault, 10};
/// Small enough to leave the stars of a level close above the pin's own mostly clear.
constexpr float kPinScale = 0.85f;
/// Over the pin and the kitten, which may stand just below a level that is close above the next.
constexpr Sorting kStarSorting{kPinSorting.layer, kPinSorting.order + 2};

// Adds the stars from index `first` on, turned by -14, 0 and 14 degrees. With `first` = 2 that is
// only the right one. `keep` receives each star under its own index.
void AddStarRow(Node parent, std::string_view sprite, int first, std::array<Node, 3>* keep = nullptr) {
  constexpr std::array<Vec2, 3> kSpots{{{-30, -36}, {0, -43}, {30, -36}}};
  for (int i = first; i < std::ssize(kSpots); ++i) {
    const Node star = kit::Picture(parent, fmt::format("Star{}", i + 1), sprite, {.at = kSpots[i]})
                          .Turned(14.f * static_cast<float>(i - 1));
    star->SetSorting(kStarSorting);
    if (keep) (*keep)[i] = star;
  }
}

Node AddLook(Node face, std::string_view name, kit::Hue hue, int number) {
  const Node look = kit::Picture(face, name, fmt::format("map/level-{}", hue.name));
  kit::Label(look, "Number", number,
             {.at = {0, 5}, .size = {76, 56}, .style = kit::Outlined(hue), .font = 38});
  return look;
}

// Builds the pictures for every state of a button and hides none of them, so choosing one is left
// to the caller. `AddLevelsMap` passes it on as `dress` instead of calling it, which keeps the
// building of a long map cheap. It reads `Number`, which must be set by then.
void DressLevel(MapLevel& level) {
  level.Self()->Add<CircleCollider>(kButtonRadius)->pressable = true;
  const Node face = level.Face = AddPixelSpace(level.Self(), "Button")->AddChild("Face");
  level.Next = face->AddChild("Next");
  kit::Picture(level.Next, "Glow", "map/glow");
  kit::Pulse(kit::Picture(level.Next, "Ring", "map/ring"), 0.08f);
  AddLook(level.Next, "Open", kit::kGreen, level.Number);
  level.Lock = AddLook(face, "Lock", kit::kGrey, level.Number);
  kit::Picture(level.Lock, "Padlock", "map/lock", {.at = {0, -35}});

  // An empty node, so that a level with no stars has a valid entry too.
  level.SolidStars[0] = face->AddChild("SolidStars0");
  for (int stars = 1; stars <= kMostStars; ++stars) {
    level.SolidStars[stars] = AddLook(face, fmt::format("SolidStars{}", stars), kit::kBlue, level.Number);
    // Fills the places that were not won: one star leaves two empty ones, three leave none. The
    // won ones come from the row below, which all looks share.
    AddStarRow(level.SolidStars[stars], "map/star-empty", stars);
  }
  AddStarRow(face, "map/star", 0, &level.Stars);
}

/// There is one button more than there are levels: the end of the map.
Ref<LevelsMap> AddLevelsMap(int levelCount) {
  const Node root = CreateObject("LevelsMap");
  const Ref<LevelsMap> map = root->Add<LevelsMap>();
  map->levelCount = levelCount;
  map->MapCamera = Require("Main Camera")->Get<MapCamera>();
  const Node levels = root->AddChild("Levels");
  levels->Hide();  // So that thousands of buttons are not entered in the index only to leave it again.
  // Level n ends up at index n - 1 of `levels`. The extra button also means that the list is not
  // empty when `front` is taken below.
  for (int number = 1; number <= levelCount + 1; ++number) {
    const Node button = levels->AddChild(MapLevelName(number), layout::LevelSpot(number));
    button->Hide();
    const Ref<MapLevel> level = map->levels.emplace_back(button->Add<MapLevel>());
    level->Number = number;
    // The pin starts at the same offset, and the kitten's path runs through these points.
    level->PathPivot = button->AddChild("PathPivot", kPivotOnButton);
    level->dress = DressLevel;
  }
  levels->Show();
  map->CharacterLevel = map->levels.front();
  return map;
}

/// Returns the pin's pixel space, "Canvas1".
Node AddPin(std::string_view name, int level) {
  const Node root = CreateObject(name, layout::LevelSpot(level) + kPivotOnButton);
  root->SetSorting(kPinSorting);
  root->SetLocalScale(kPinScale);
  const Node pin = AddPixelSpace(root, "Canvas1");
  // The bobbing is on the inner space, so that the root's position remains free for moving the
  // pin.
  kit::Bob(pin, {0, 5}, 1.4f);
  kit::Picture(pin, "Rooster", "map/pin-lumo");
  const Node avatar = kit::Picture(pin, "Avatar", "map/pin-back").Hidden();
  kit::Picture(avatar, "Image", "lumo/portrait", {.at = {0, 74}, .size = {84, 84}});
  kit::Picture(avatar, "Frame", "map/pin");
  return pin;
}

/// Where a river takes the level's own bend, the next has the chest.
int ChestBend(int level) {
  // Level 52 lies about 96.8 along the path, in bend 16, which is a river, so its chest goes to
  // bend 17.
  const int bend = layout::BendOfLevel(level);
  return bend % layout::kBendsPerLandscape == 0 ? bend + 1 : bend;
}

/// A kitten that trots along the path to whichever level is chosen.
void AddCompanion(Ref<LevelsMap> map) {
  // The walker begins at the pivot of `CharacterLevel`, so that has to be set before this is
  // called.
  const Node walker = CreateObject("Companion", map->CharacterLevel->PathPivot->Position());
  walker->SetSorting({kPinSorting.layer, kPinSorting.order + 1});
  const Node kitten = BuildKitten(walker);
  // An offset from the walker, which itself follows the pivots. The kitten so trots to the left of
  // the pin and lower.
  kitten->SetLocalPosition({-0.62f, -0.6f});
  kitten->SetLocalScale(0.7f);
  map->WaypointsMover = walker->Add<WaypointsMover>();
  map->WaypointsMover->Speed = kKittenSpeed;
  map->WaypointsMover->Path.IsCurved = true;
  for (const Ref<MapLevel>& level : map->levels)
    map->WaypointsMover->Path.Waypoints.push_back(level->PathPivot);
  map->TranslationType = TranslationType::Walk;
  map->IsConfirmationEnabled = false;
}

}  // namespace

void AddMapCamera() {
  const Node object = CreateObject("Main Camera");
  const Ref<Camera> camera = object->Add<Camera>();
  const Ref<MapCamera> scroller = object->Add<MapCamera>();
  scroller->Camera = camera;
  // The right end is the button after the last level.
  scroller->Bounds = {kLeftEnd, layout::LevelSpot(kMainLevelCount + 1).x};
}

void AddMainMapWorld() {
  SceneryPlan plan{.landscapes = {kMainLandscapes.begin(), kMainLandscapes.end()}};
  // `ChestBend` does not fall as the level rises, so the yards come out in the rising order that
  // the scenery's search needs, provided that `chestOpenLevel` rises. The chests below use the
  // same function and so stand in the yards kept free here.
  for (const int level : MapScreen::chestOpenLevel) plan.freeYards.push_back(ChestBend(level));
  AddMapScenery(plan);
  AddLevelsMap(kMainLevelCount);
  AddMapChests([](int level) { return layout::BendYard(ChestBend(level)) + Vec2{0, 0.5f}; });

  const Node pin = AddPin("Character1", 1);
  // The pin's root, not its pixel space, is what gets the mover.
  const Ref<MainIconMove> icon = pin->Parent()->Add<MainIconMove>();
  for (int i = 0; i < std::ssize(icon->Crowns); ++i) {
    // The pictures are numbered from 2: the node "Crown1" shows "icons/crown-2".
    icon->Crowns[i] = kit::Picture(pin, fmt::format("Crown{}", i + 1), fmt::format("icons/crown-{}", i + 2),
                                   {.at = {-44, 128}, .size = {64, 64}})
                          .Turned(24)
                          .Hidden();
  }
}

std::vector<std::string> MainMapArt() {
  // Clamped for a new player and for one who has won everything, when there is no next level.
  const int next = std::clamp(HighestLevelWon() + 1, 1, kMainLevelCount);
  // Has to pick the look just as `AddMapScenery` does. Level 52 is in bend 16, and 16 / 16 gives
  // landscape 1, while level 51 in bend 15 still belongs to landscape 0.
  const Landscape& look =
      kMainLandscapes[layout::BendOfLevel(next) / layout::kBendsPerLandscape % kMainLandscapes.size()];
  return {"map", "ui", look.sheet};
}

void AddRewardMapWorld() {
  constexpr float kRoomAfterPrize = 3;
  AddMapScenery({.landscapes = {kRewardLandscapes[std::max(RewardGameNumber(), 0) % 2]}});
  const Ref<LevelsMap> map = AddLevelsMap(kLevelsPerRewardGame);
  // The clamp keeps the index below within the list, even if nothing was saved yet.
  const int reached = std::clamp(Prefs().GetInt(key::kLastOpenedLevelRewarded), 1, kLevelsPerRewardGame);
  map->CharacterLevel = map->levels[reached - 1];
  AddPin("Character", reached);
  AddCompanion(map);

  const Vec2 prize = layout::LevelSpot(kLevelsPerRewardGame + 1);
  map->ShowUpTo(kLevelsPerRewardGame);
  const Node place = AddPixelSpace(CreateObject("Prize", prize), "Pictures");
  kit::Rays(place, "Rays", {.size = {280, 280}});
  kit::Picture(place, "Gift", "rewards/gift", {.at = {0, 16}, .size = {150, 150}}).Swaying();
  // Replaces the right end that `AddMapCamera` took from the length of the main map.
  map->MapCamera->Bounds.max = prize.x + kRoomAfterPrize;
  // Looks at the level after the one reached, which is the prize once the last level is reached.
  map->MapCamera->SetPosition(layout::LevelSpot(reached + 1));
}

}  // namespace glimtor
