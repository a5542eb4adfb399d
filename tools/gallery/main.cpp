// Draws, with the game's own renderer, a contact sheet of every art sheet and strips of the characters'
// clips.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "effect_strips.h"
#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/storage/asset_folder.h"
#include "strips.h"

namespace {

namespace fs = std::filesystem;
using gallery::Page;

/// Writes the pictures whose names contain `filter`; false when something faulted.
bool DrawAll(const fs::path& folder, const std::string& filter, const fs::path& dataFolder) {
  // The engine lives no longer than this call, so it is gone by the time main removes its data
  // folder.
  engine::Engine engine({.dataFolder = dataFolder}, {});
  const auto draw = [&](const std::string& name, const std::function<void(Page&)>& fill) {
    // Without a filter each name passes, because an empty string is found at position 0.
    if (name.find(filter) == std::string::npos) return;
    {
      // The inner block ends the page's life before the frame below. The destructor asks for the
      // removal of the page's objects and the frame carries it out, so the next picture starts
      // without them.
      Page page;
      fill(page);
      page.Write(folder / (name + ".png"));
    }
    engine.Frame(0);  // Destroys the page.
    fmt::print("{}.png\n", name);
  };

  for (const auto& file : fs::directory_iterator(engine::FindAssetFolder() + "/art")) {
    // The .index file stands for its sheet: balls.index would give the picture sheet-balls.png.
    if (file.path().extension() != ".index") continue;
    const std::string sheet = file.path().stem();
    draw("sheet-" + sheet, [&](Page& page) { DrawContactSheet(page, sheet); });
  }
  for (const gallery::Troupe& troupe : gallery::Troupes()) {
    draw("clips-" + troupe.name, [&](Page& page) { DrawStrips(page, troupe); });
  }
  draw("effects", [&](Page& page) { DrawEffects(page, engine); });
  // Faults don't stop the drawing: the pictures get written first, then the faults are listed and
  // fail the run.
  for (const std::string& fault : engine::Faults()) fmt::print(stderr, "Fault: {}\n", fault);
  return engine::Faults().empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws contact sheets of all sprites and strips of the characters' clips");
  std::string folder, filter;
  app.add_option("folder", folder, "Where the pictures go")->required();
  app.add_option("filter", filter, "Only pictures whose names contain this, such as clips-lumo or sheet-");
  CLI11_PARSE(app, argc, argv);

  // The process id keeps runs at the same time out of each other's folder.
  const fs::path dataFolder = fs::temp_directory_path() / fmt::format("glimtor-gallery-{}", getpid());
  bool succeeded = false;
  try {
    fs::create_directories(folder);
    succeeded = DrawAll(folder, filter, dataFolder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // Exceptions derived from std::exception are caught above, so the folder goes after such a
  // failure too.
  fs::remove_all(dataFolder);
  return succeeded ? 0 : 1;
}
