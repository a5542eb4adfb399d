/*
 * Fills one Catalogue with what the engine can load: scene names mapped to builder functions, the
 * sheets two of those scenes want, and the templates that the Add calls put in. The scene builders
 * are only stored here, not run.
 */
#include "scenes/scenes.h"

#include "scenes/boosters/boosters.h"
#include "scenes/effects/effects.h"
#include "scenes/field/field.h"
#include "scenes/flyin/flyin.h"
#include "scenes/map/map_world.h"
#include "scenes/online/online.h"
#include "scenes/play/play.h"
#include "scenes/pops/pops.h"
#include "scenes/shell/shell.h"
#include "scenes/store/store_scenes.h"

namespace glimtor {

Catalogue MakeCatalogue() {
  Catalogue catalogue;
  // Both map names share one builder, so any difference between the two maps has to be decided
  // inside BuildMainMapScene.
  catalogue.scenes = {{std::string(scene::kMenu), BuildMenuScene},
                      {std::string(scene::kMap), BuildMainMapScene},
                      {std::string(scene::kMap2), BuildMainMapScene},
                      {std::string(scene::kRewardMap), BuildRewardMapScene},
                      {std::string(scene::kGame), BuildLevelScene}};
  catalogue.art = {{std::string(scene::kMenu), MenuArt},
                   {std::string(scene::kMap), [] {
                      // Kept in a local so that begin and end come from the same vector; the range
                      // constructor then converts each string to a SheetAhead.
                      const std::vector<std::string> sheets = MainMapArt();
                      return std::vector<SheetAhead>(sheets.begin(), sheets.end());
                    }}};
  AddShellTemplates(catalogue);
  AddFieldTemplates(catalogue);
  AddBoosterTemplates(catalogue);
  AddEffectTemplates(catalogue);
  AddFlyInTemplates(catalogue);
  AddPlayTemplates(catalogue);
  AddPoolTemplates(catalogue);
  AddGoalTemplates(catalogue);
  AddStoreTemplates(catalogue);
  AddOnlineTemplates(catalogue);
  return catalogue;
}

}  // namespace glimtor
