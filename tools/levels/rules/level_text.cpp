/*
 * Writes level files from boards and reads them back. LevelText lays out the whole file, while
 * WithTerms swaps the terms of a text that exists already; both take those lines from the same two
 * helpers, so they agree on the format. ReadLevel adds parsing to ReadText and turns a parse error
 * into an exception.
 */
#include "levels/rules/level_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/text.h"

namespace glimtor::levels {
namespace {

/// Two empty rows tell the reader where a wall ends, which spares the game some fifty rows of cells.
constexpr int kClosingRows = 2;
constexpr std::size_t kPresetLength = 2;

std::string LimitLine(const Terms& terms) { return fmt::format("LIMIT 0/{}", terms.shots); }
std::string StarsLine(const Terms& terms) { return fmt::format("STARS {}", fmt::join(terms.stars, "/")); }

// Goes backwards from the last plain ball and skips repeats: codes 3, 3, 5 from the end give 3 and
// 5. A board with a single plain colour gives just one.
std::vector<int> Preset(const Board& board) {
  std::vector<int> preset;
  const Cells plain = board.Where(IsPlainColor);
  for (auto cell = plain.rbegin(); cell != plain.rend() && preset.size() < kPresetLength; ++cell) {
    const int code = static_cast<int>(board[*cell]);
    if (std::ranges::count(preset, code) == 0) preset.push_back(code);
  }
  return preset;
}

}  // namespace

std::string LevelText(ModeGame mode, const Board& board, const Terms& terms) {
  // Counts the different plain colours on the board; special balls add nothing, even if they have
  // a colour.
  std::set<BallColor> colors;
  for (const Cell cell : board.Where(IsPlainColor)) colors.insert(board[cell]);
  // A wall ten rows deep is written as twelve. The board reads as empty below its last row, so the
  // closing rows come out as zeros.
  const int rows = board.Depth() + (IsRoundMode(mode) ? 0 : kClosingRows);
  std::string text =
      fmt::format("MODE {}\nSIZE {}/{}\n{}\nCOLOR LIMIT {}\n{}\n{}\n", static_cast<int>(mode), hex::kColumns,
                  rows, LimitLine(terms), colors.size(), StarsLine(terms), fmt::join(Preset(board), " "));
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < hex::kColumns; ++col) {
      text += std::to_string(static_cast<int>(board[{row, col}])) + (col + 1 < hex::kColumns ? ' ' : '\n');
    }
  }
  return text;
}

std::string WithTerms(std::string_view text, const Terms& terms) {
  auto lines = engine::Split(text, "\n");
  for (std::string& line : lines) {
    if (line.starts_with("LIMIT ")) line = LimitLine(terms);
    if (line.starts_with("STARS ")) line = StarsLine(terms);
  }
  return engine::Join(lines, "\n");
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, so it is asked for by itself.
  if (!in || std::filesystem::is_directory(file))
    throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The flush belongs to the condition: without it, a full disk might show only when the stream
  // closes, where no one looks.
  if (!(out << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

LevelFile ReadLevel(const std::filesystem::path& file) {
  const auto read = ReadLevelFile(ReadText(file));
  if (const auto* error = std::get_if<LevelError>(&read)) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error->line, error->reason));
  }
  return std::get<LevelFile>(read);
}

}  // namespace glimtor::levels
