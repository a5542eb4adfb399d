/*
 * Hangs a pressable chest on each level listed in MapScreen::chestOpenLevel, looking the level up
 * in the scene's LevelsMap.
 */
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "game/progress/map_screen.h"
#include "game/rewards/level_chest_manager.h"
#include "scenes/flyin/flyin.h"
#include "scenes/kit/basics.h"

namespace glimtor {

void AddMapChests(const std::function<Vec2(int level)>& spotBeside) {
  constexpr float kTouchRadius = 0.55f;
  const Ref<LevelsMap> map = Require("LevelsMap")->Get<LevelsMap>();
  // `number` counts chests from 1 for their names, while `level` picks the parent: level 10 is
  // `levels[9]`.
  for (int number = 0; const int level : MapScreen::chestOpenLevel) {
    const Node chest = map->levels[level - 1]->Self()->AddChild(fmt::format("Chest{}", ++number));
    chest->SetPosition(spotBeside(level));
    chest->SetTag(tag::kChest);
    chest->Add<CircleCollider>(kTouchRadius)->pressable = true;
    chest->Add<ChestMap>();
    // Picture sizes under "Look" are in pixels, unlike the touch radius above.
    const Node look = AddPixelSpace(chest, "Look");
    kit::Picture(look, "Glow", "fx/glow-warm", {.size = {170, 170}}).Pulsing();
    kit::Picture(look, "Icon", "rewards/chest-wood", {.at = {0, 8}, .size = {104, 102}}).Swaying();
  }
}

}  // namespace glimtor
