#include "engine/render/camera.h"
#include "scenes/boosters/boosters.h"
#include "scenes/flyin/flyin.h"
#include "scenes/map/map_canvas.h"
#include "scenes/progress/counters.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"

namespace glimtor {
namespace {

/// What the main map and the reward map both have. Returns "Canvas".
Node BuildAnyMap() {
  CreateObject("Main Camera")->Add<Camera>();
  const Node canvas = AddShell();
  AddPlayerState();
  AddMapFrame(canvas);
  AddMapShellWindows(canvas);
  AddFlyIns(canvas);
  AddPreLevelPopup(canvas);
  return canvas;
}

}  // namespace

void BuildMainMapScene() {
  [[maybe_unused]] const Node canvas = BuildAnyMap();
  // The side buttons and popups of the main map.
  AddCrownStreak(canvas);
  AddClaimScreen(canvas);
  AddStarBank(canvas);
  AddLevelBox(canvas);
}

void BuildRewardMapScene() {
  [[maybe_unused]] const Node canvas = BuildAnyMap();
  // The buttons and popups of the reward map.
}

}  // namespace glimtor
