#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/common/ball_color.h"
#include "game/common/mode_game.h"
#include "game/field/hex.h"

namespace glimtor {

inline constexpr int kMaxMapRows = 70;
/// Far more than the longest field with comments can fill: a larger text is no level.
inline constexpr std::size_t kMostLevelFileBytes = std::size_t{64} << 10;

/// What the text of a level says. A keyword line that the text leaves out is an empty optional.
struct LevelFile {
  struct Size {
    int maxCols = 0;
    int maxRows = 0;
  };
  struct Limit {
    LIMIT limitType = LIMIT::MOVES;
    int amount = 0;  ///< Never negative.
  };
  struct Row {
    int line = 0;   ///< Where it stands in the text, from 1.
    int cells = 0;  ///< How many cells the line names.
  };

  std::optional<ModeGame> mode;
  std::optional<Size> size;
  std::optional<Limit> limit;
  std::optional<int> colors;
  std::optional<std::array<int, 3>> stars;
  /// The colours of the first launcher balls; `BallColor{}` where none is given.
  std::array<BallColor, 5> preset{};

  /// Cell codes, row after row; 0 where the text names none. A code need not be a known kind.
  std::array<int, hex::kColumns * kMaxMapRows> map{};
  std::vector<Row> mapRows;
  /// The plain colours in the order in which the map first names them. May be empty.
  std::vector<BallColor> colorSet;
  /// The number of rows to build, when a run of more than 12 empty cells marks the end of a wall.
  std::optional<int> rowLimit;
  /// Whether a Rounded level is announced with the milk, not the windmill: the sixth piece of the
  /// thirteenth line has a 7 in it.
  bool milkCentre = false;
};

struct LevelError {
  int line = 0;  ///< From 1, blank lines included.
  std::string reason;
};

/// Reads any text without throwing. `modeBefore` holds until a "MODE" line is met. On a fault, `readSoFar`
/// (when given) receives what the lines before it said.
std::variant<LevelFile, LevelError> ReadLevelFile(std::string_view text,
                                                  ModeGame modeBefore = ModeGame::Vertical,
                                                  LevelFile* readSoFar = nullptr);

}  // namespace glimtor
