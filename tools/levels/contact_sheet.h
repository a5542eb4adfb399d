#pragma once

#include <filesystem>
#include <vector>

namespace glimtor::levels {

struct SheetLayout {
  int columns = 10;
  int ballSize = 16;  ///< In pixels.
};

/// Draws the levels side by side into a PNG file, with the sprites of the art sheet `ballArt`.
void WriteContactSheet(const std::vector<std::filesystem::path>& levels, const std::filesystem::path& ballArt,
                       SheetLayout layout, const std::filesystem::path& png);

}  // namespace glimtor::levels
