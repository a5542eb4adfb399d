/*
 * Checks how the text of a level becomes a LevelFile, or a LevelError with a line and a reason,
 * and that the cells of the hexagonal grid lie where their neighbours and distances say. Most
 * texts are put together from one header and ready-made rows, so that a case differs in a line or
 * two. Read is for texts that must succeed: on an error std::get throws and the test fails.
 */
#include "game/field/level_file.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"

namespace glimtor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum BallColor;

// Five lines, so that whatever is added next is the sixth, the place of the preset.
const std::string kHead = "MODE 2\nSIZE 11/2\nLIMIT 0/25\nCOLOR LIMIT 3\nSTARS 100/200/300\n";
const std::string kFullRow = "3 3 1 1 8 5 5 5 5 5 2\n";
const std::string kEmptyRow = "0 0 0 0 0 0 0 0 0 0 0\n";

LevelFile Read(const std::string& text, ModeGame before = ModeGame::Vertical) {
  return std::get<LevelFile>(ReadLevelFile(text, before));
}

std::string Times(int count, const std::string& line) {
  return count == 0 ? "" : line + Times(count - 1, line);
}

TEST(LevelFile, ReadsEveryLineWithEitherLineEnd) {
  const std::string text = kHead + "5 1\n" + kEmptyRow + kFullRow;
  for (const LevelFile& level : {Read(text), Read(engine::ReplaceAll(text, "\n", "\r\n"))}) {
    EXPECT_EQ(level.mode, ModeGame::Animals);
    EXPECT_EQ(level.size->maxRows, 2);
    EXPECT_EQ(level.limit->amount, 25);
    EXPECT_EQ(level.colors, 3);
    EXPECT_THAT(*level.stars, ElementsAre(100, 200, 300));
    EXPECT_THAT(level.preset, ElementsAre(yellow, blue, BallColor{}, BallColor{}, BallColor{}));
    // Colours stand in the order in which the map first names them: 3, 1, 5 and 2 in the full row,
    // with 8 left out.
    EXPECT_THAT(level.colorSet, ElementsAre(red, blue, yellow, green));
    EXPECT_EQ(level.map[hex::IndexOf({1, 4})], 8);
    EXPECT_EQ(level.map[hex::IndexOf({1, 10})], 2);
  }
}

TEST(LevelFile, LeavesOutWhatTheTextLeavesOut) {
  const LevelFile level = Read("LIMIT 0/-4\n" + kFullRow);
  EXPECT_FALSE(level.mode || level.size || level.colors || level.stars || level.rowLimit);
  // A negative amount is raised to 0.
  EXPECT_EQ(level.limit->amount, 0);
}

TEST(LevelFile, OnlyAShortSixthLineIsThePreset) {
  EXPECT_EQ(Read(kHead + kFullRow + "1 2\n").mapRows.size(), 2);
  // Blank lines at the top are not counted here, so "1 2" is still the sixth line and only the
  // full row is left for the map.
  EXPECT_EQ(Read("\n\n" + kHead + "1 2\n" + kFullRow).mapRows.size(), 1);
}

TEST(LevelFile, ALongGapEndsAWallButNotACluster) {
  // The two zeros at the end and the 22 after them make a run of 24, which gives 12. With one zero
  // fewer the run is 23 and the limit 13.
  const std::string gap = "1 1 1 1 1 1 1 1 1 0 0\n" + kEmptyRow + kEmptyRow;
  EXPECT_EQ(Read(gap).rowLimit, 12);
  EXPECT_EQ(Read("1 1 1 1 1 1 1 1 1 1 0\n" + kEmptyRow + kEmptyRow).rowLimit, 13);
  // After 65 full rows the same gap gives 70, the most rows a map may have.
  EXPECT_EQ(Read(Times(65, kFullRow) + gap).rowLimit, 70);
  EXPECT_FALSE(Read("MODE 3\n" + gap).rowLimit);
  EXPECT_FALSE(Read(gap, ModeGame::Rounded).rowLimit);
}

TEST(LevelFile, MilkIsToldByTheThirteenthLine) {
  const std::string centre = "0 0 0 0 1 7 1 0 0 0 0\n";
  // Five lines of header, the preset and six empty rows make twelve, so the centre is the
  // thirteenth. Without the preset it is the twelfth and does not count.
  EXPECT_TRUE(Read(kHead + "1\n" + Times(6, kEmptyRow) + centre).milkCentre);
  EXPECT_FALSE(Read(kHead + Times(6, kEmptyRow) + centre).milkCentre);
}

TEST(LevelFile, NamesTheLineThatCannotBeRead) {
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"MODE x\n", 1, "\"x\""},
      {"MODE 10\n", 1, "no mode 10"},
      {"\nSIZE 12/5\n", 2, "not 12"},
      {"STARS 1/2\n", 1, "3 numbers"},
      {"LIMIT 0/99999999999\n", 1, "not a number"},
      {kFullRow + "\r\n", 2, "not a number"},
      {Times(71, kFullRow), 71, "more than 70 rows"},
      {"", 1, "no map"},
  };
  for (const auto& [text, line, reason] : cases) {
    const auto error = std::get<LevelError>(ReadLevelFile(text));
    EXPECT_EQ(error.line, line) << reason;
    EXPECT_THAT(error.reason, HasSubstr(reason));
  }
}

TEST(Hex, NeighboursLieInTheirDirections) {
  // One cell in an even and one in an odd row, as neighbouring rows are shifted by half a cell.
  for (const hex::Cell cell : {hex::Cell{4, 5}, hex::Cell{5, 5}}) {
    float angle = 0;
    for (const hex::Cell next : hex::Neighbours(cell)) {
      EXPECT_NEAR(hex::X(next) - hex::X(cell), 0.66 * std::cos(angle), 0.01);
      EXPECT_NEAR(hex::Y(next) - hex::Y(cell), 0.66 * std::sin(angle), 0.01);
      EXPECT_EQ(hex::Steps(cell, next), 1);
      // The arc cosine of 0.5 is 60 degrees, so the neighbours must be listed by rising angle,
      // from 0.
      angle += std::acos(0.5f);
    }
  }
  // Three diagonal steps cross the three rows and gain one column, and three more go along the
  // row.
  EXPECT_EQ(hex::Steps({0, 0}, {3, 4}), 6);
}

}  // namespace
}  // namespace glimtor
