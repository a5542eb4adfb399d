/*
 * Reads a level's text in one pass, line by line. ReadLevelFile counts the lines and hands the
 * ones that are not empty to a Reader, which tries each as a keyword line, then as the preset, and
 * otherwise takes it as a map row. A fault at any depth is thrown as Unreadable and leaves
 * ReadLevelFile as a LevelError with the line's number. The order of lines matters: a mode affects
 * only the map rows that come after it.
 */
#include "game/field/level_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"

namespace glimtor {
namespace {

using engine::EmptyParts;

// These count only the lines that are not empty.
constexpr int kPresetLine = 6;
constexpr int kMilkLine = 13;

constexpr std::size_t kMilkPiece = 5;
constexpr int kLongestGap = 12;
constexpr int kSpareRows = 10;

struct Unreadable {
  std::string reason;
};

int Number(std::string_view piece) {
  if (const auto number = engine::ParseInt(piece)) return *number;
  throw Unreadable{fmt::format("\"{}\" is not a number", engine::Trim(piece))};
}

/// The `N` numbers of a line that begins with `opening`, a keyword and a blank; nothing for any other line.
template <std::size_t N>
std::optional<std::array<int, N>> Values(const std::string& line, std::string_view opening) {
  // Only the beginning counts, so "COLOR LIMIT 5" is not mistaken for a "LIMIT " line.
  if (!line.starts_with(opening)) return std::nullopt;
  const std::string keyword(engine::Trim(opening));
  const std::string rest = engine::ReplaceAll(line, keyword, "");
  // A single number is not split, so all that follows the keyword has to be that number. With
  // more, surplus pieces are ignored: "SIZE 11/70/5" gives 11 and 70, while "SIZE 11" throws.
  const auto pieces = N == 1 ? std::vector{rest} : engine::Split(engine::Trim(rest), "/", EmptyParts::kDrop);
  if (pieces.size() < N) throw Unreadable{fmt::format("{} needs {} numbers joined by \"/\"", keyword, N)};
  std::array<int, N> values;
  for (std::size_t i = 0; i < N; ++i) values[i] = Number(pieces[i]);
  return values;
}

// Builds the level up as lines arrive. What has been stored outlives a throw, which is how the
// caller can still hand out the part that was read.
class Reader {
 public:
  explicit Reader(ModeGame modeBefore) : modeBefore_(modeBefore) {}

  void Read(const std::string& line, int lineNumber) {
    const auto pieces = engine::Split(line, " ", EmptyParts::kDrop);
    // Keyword lines count too. The line is only peeked at here and is still read below in its
    // usual role.
    if (++linesRead_ == kMilkLine) {
      level_.milkCentre = pieces.size() > kMilkPiece && engine::Contains(pieces[kMilkPiece], "7");
    }
    if (ReadKeyword(line)) return;
    // The preset has at most 5 pieces, so a full map row of 11 on this line is still read as a
    // row.
    if (linesRead_ == kPresetLine && pieces.size() <= level_.preset.size()) {
      ReadPreset(pieces);
    } else {
      ReadRow(pieces, lineNumber);
    }
  }

  const LevelFile& Level() const { return level_; }

 private:
  bool ReadKeyword(const std::string& line) {
    if (const auto mode = Values<1>(line, "MODE ")) {
      level_.mode = static_cast<ModeGame>(mode->front());
      if (!IsKnown(*level_.mode)) throw Unreadable{fmt::format("there is no mode {}", mode->front())};
    } else if (const auto size = Values<2>(line, "SIZE ")) {
      level_.size = LevelFile::Size{size->front(), size->back()};
      if (size->front() != hex::kColumns)
        throw Unreadable{fmt::format("the field has {} columns, not {}", hex::kColumns, size->front())};
    } else if (const auto limit = Values<2>(line, "LIMIT ")) {
      level_.limit = LevelFile::Limit{static_cast<LIMIT>(limit->front()), std::max(limit->back(), 0)};
    } else if (const auto colors = Values<1>(line, "COLOR LIMIT ")) {
      level_.colors = colors->front();
    } else if (const auto stars = Values<3>(line, "STARS ")) {
      level_.stars = stars;
    } else {
      return false;
    }
    return true;
  }

  void ReadPreset(const std::vector<std::string>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
      level_.preset[i] = static_cast<BallColor>(Number(pieces[i]));
  }

  void ReadRow(const std::vector<std::string>& pieces, int lineNumber) {
    // Each row starts at its own first column, however short the one before: a third row of 9
    // cells fills 22 to 30, and the fourth starts at 33. The cells between stay 0.
    std::size_t index = level_.mapRows.size() * hex::kColumns;
    for (const std::string& piece : pieces) Store(index++, Number(piece));
    level_.mapRows.push_back({lineNumber, static_cast<int>(pieces.size())});
    // Looked at only when a row ends, and settled once. If the run is over 12 at the end of row
    // 20, the limit is 30; at the end of row 65 it is 70, the most there can be.
    if (!level_.rowLimit && zeroRun_ > kLongestGap) {
      level_.rowLimit = std::min(static_cast<int>(level_.mapRows.size()) + kSpareRows, kMaxMapRows);
    }
  }

  void Store(std::size_t index, int code) {
    if (index >= level_.map.size())
      throw Unreadable{fmt::format("the map has more than {} rows", kMaxMapRows)};
    level_.map[index] = code;
    // The run carries on from row to row, and any other code ends it. Round modes never build one
    // up, so they get no row limit.
    zeroRun_ = code == 0 && !IsRoundMode(level_.mode.value_or(modeBefore_)) ? zeroRun_ + 1 : 0;
    const auto kind = static_cast<BallColor>(code);
    // The count keeps out repeats: red, blue, red is listed as red, blue.
    if (IsPlainColor(kind) && std::ranges::count(level_.colorSet, kind) == 0) level_.colorSet.push_back(kind);
  }

  ModeGame modeBefore_;
  LevelFile level_;
  int linesRead_ = 0;
  int zeroRun_ = 0;
};

}  // namespace

std::variant<LevelFile, LevelError> ReadLevelFile(std::string_view text, ModeGame modeBefore,
                                                  LevelFile* readSoFar) {
  // Declared outside the try block so that the handler can still read it.
  Reader reader(modeBefore);
  int lineNumber = 0;
  try {
    for (const std::string& line : engine::Split(text, "\n")) {
      // Counted before the test for emptiness, so that a reported number matches the text.
      ++lineNumber;
      if (!line.empty()) reader.Read(line, lineNumber);
    }
  } catch (const Unreadable& failure) {
    if (readSoFar) *readSoFar = reader.Level();
    return LevelError{lineNumber, failure.reason};
  }
  if (reader.Level().mapRows.empty()) {
    if (readSoFar) *readSoFar = reader.Level();
    return LevelError{std::max(lineNumber, 1), "the level has no map"};
  }
  return reader.Level();
}

}  // namespace glimtor
