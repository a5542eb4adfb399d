#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "levels/rules/board.h"

namespace glimtor::levels {

/// What a level allows and asks: its "LIMIT" and "STARS" lines.
struct Terms {
  int shots = 0;
  std::array<int, 3> stars{};
};

/// No rule objects to these, and no fair level is lost with them.
inline constexpr Terms kAmpleTerms{99, {1, 2, 3}};

/// A whole level file. The launcher starts with the colours of the lowest balls.
std::string LevelText(ModeGame mode, const Board& board, const Terms& terms);
/// `text` with other terms, and nothing else changed.
std::string WithTerms(std::string_view text, const Terms& terms);

/// These throw, naming the file, when it cannot be read or written.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);
LevelFile ReadLevel(const std::filesystem::path& file);

}  // namespace glimtor::levels
