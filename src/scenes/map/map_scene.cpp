/*
 * Assembles the two map scenes from the parts that other features add to a canvas. Both start with
 * `BuildAnyMap`, which makes the camera and the canvas, then add their own world under it and
 * their own windows on it. The camera has to exist first, because the world and the stage gate
 * look up "Main Camera" by name.
 */
#include "game/level/level_manager.h"
#include "game/level/new_boost.h"
#include "game/progress/map_canvas_manager.h"
#include "game/progress/map_screen.h"
#include "game/ui/map_lessons.h"
#include "scenes/boosters/boosters.h"
#include "scenes/flyin/flyin.h"
#include "scenes/map/map_canvas.h"
#include "scenes/map/map_world.h"
#include "scenes/online/online.h"
#include "scenes/progress/counters.h"
#include "scenes/rewards/reward_game.h"
#include "scenes/rewards/rewards.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"
#include "scenes/store/store_scenes.h"

namespace glimtor {
namespace {

/// What the main map and the reward map both have. Returns "Canvas".
Node BuildAnyMap() {
  AddMapCamera();
  const Node canvas = AddShell();
  AddPlayerState();
  CreateObject("LevelManager")->Add<LevelManager>();
  AddMapFrame(canvas);
  AddMapShellWindows(canvas);
  AddFlyIns(canvas);
  AddPreLevelPopup(canvas);
  AddShops(canvas);
  canvas->Add<MapLessons>();
  return canvas;
}

}  // namespace

void BuildMainMapScene() {
  const Node canvas = BuildAnyMap();
  AddMainMapWorld();
  AddStageGate(canvas);
  CreateObject("MapScreen")->Add<MapScreen>();
  canvas->Add<mapCanvasManager>();
  // `Add` returns the component, so `Self` leads back to its node, which stays hidden until
  // something shows it.
  canvas->AddChild("NewBoost")->Add<newBoost>()->Self()->Hide();

  AddMapRewards(canvas);
  AddCrownStreak(canvas);
  AddClaimScreen(canvas);
  AddStarBank(canvas);
  AddLevelBox(canvas);
  AddMapOffers(canvas);
  AddMainMapOnline(canvas);
}

void BuildRewardMapScene() {
  const Node canvas = BuildAnyMap();
  AddRewardMapWorld();
  AddRewardGame(canvas);
  AddRewardMapOnline(canvas);
}

}  // namespace glimtor
