#include "engine/render/camera.h"
#include "game/ui/start_up.h"
#include "scenes/flyin/flyin.h"
#include "scenes/menu/start_screen.h"
#include "scenes/online/online.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"
#include "scenes/store/store_scenes.h"
#include "scenes/testpanel/test_panel.h"

namespace glimtor {
namespace {

/// The roots that start here and last for the whole run. Each keeps its first copy and destroys later ones.
void AddLastingObjects() {
  AddLastingOnlineObjects();
  AddLastingStoreObjects();
}

/// What other features show over the start screen.
void AddFeatureWindows(Node canvas) {
  AddMenuStore(canvas);
  AddMenuOnline(canvas);
}

}  // namespace

void BuildMenuScene() {
  CreateObject("Main Camera")->Add<Camera>();
  const Node canvas = AddShell();
  CreateObject("StartUp")->Add<StartUp>();
  CreateObject("MenuLogScreen")->Add<MenuLogScreen>();
  CreateObject("neversleep")->Add<neversleep>();
  Instantiate("Prefabs/Music");
  AddStartScreen(canvas);
  AddTestPanel(canvas);
  AddStartScreenWindows(canvas);
  AddFlyIns(canvas);
  AddLastingObjects();
  AddFeatureWindows(canvas);
}

std::vector<SheetAhead> MenuArt() {
  return {{"start"},         {"lumo"},        {"lumo", 0.25f},   {"heroes", 0.5f},
          {"kittens", 0.5f}, {"logo", 0.25f}, {"balls", 0.125f}, {"fx", 0.5f},
          {"fx", 0.25f},     {"ui", 0.25f},   {"icons", 0.62f}};
}

}  // namespace glimtor
