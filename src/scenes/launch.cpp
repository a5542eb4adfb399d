/*
 * Ties the engine to the services for one run: ReadAhead can warm up the fonts and the start
 * screen's art, and Start brings up the services before it loads that screen.
 */
#include "scenes/launch.h"

#include "engine/media/web.h"
#include "engine/render/text/layout.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/common/save_repair.h"
#include "scenes/scenes.h"
#include "scenes/system/system_sheets.h"
#include "services/local/local_services.h"

namespace glimtor {

Launch::Launch(const LaunchOptions& options, services::local::LocalServices& services)
    : engine_(options, MakeCatalogue()), services_(services) {}

Launch::~Launch() {
  World::Current().DestroyEverything();  // While the services that the objects talk to are still there.
  services_.Stop();
}

void Launch::ReadAhead(engine::Vec2 screen) {
  engine::StartFonts();
  engine_.ReadArtAheadFor(scene::kMenu, screen);
}

void Launch::Start() {
  RepairSavedGame();
  // Made first because the services are given a reference to it; being declared earlier, it also
  // outlives the installation.
  sheets_ = std::make_unique<SystemSheets>();
  installation_ = std::make_unique<services::Installation>(services_.Start(Config(), Net(), *sheets_));
  engine_.Start(scene::kMenu);
}

}  // namespace glimtor
