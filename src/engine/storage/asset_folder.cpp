/*
 * Places the candidate folders by the program's own file and takes the first that holds
 * settings.json.
 */
#include "engine/storage/asset_folder.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/startup_error.h"

namespace engine {

std::string FindAssetFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path built = programs / "assets";
  // A program at /usr/bin/game gives /usr/share/glimtor.
  const fs::path installed = programs.parent_path() / "share/glimtor";
  for (const fs::path& folder : {built, installed}) {
    // With `error` passed, a folder that cannot be looked into counts as absent instead of
    // throwing.
    if (fs::exists(folder / "settings.json", error)) return folder;
  }
  throw StartupError(
      fmt::format("Cannot find the game's assets in {} or in {}", built.string(), installed.string()));
}

}  // namespace engine
