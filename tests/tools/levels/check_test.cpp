/*
 * Feeds hand-built level texts to Check and compares the problems it reports. Level writes a
 * six-line header and pads the rows under it, and Cluster sets two chosen rows below six empty
 * ones. The table pairs each broken text with the line and a piece of the reason that Check must
 * give, while the two sound texts, from which some broken ones are edited, must give no problem.
 */
#include "levels/rules/check.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/text.h"

namespace glimtor::levels {
namespace {

constexpr int kFirstRowLine = 7;
const std::string kFull = "1 1 1 1 2 2 2 3 3 3 3";

/// Short rows are filled up with empty cells.
std::string Level(ModeGame mode, const std::vector<std::string>& rows) {
  std::string text =
      fmt::format("MODE {}\nSIZE 11/9\nLIMIT 0/8\nCOLOR LIMIT 3\nSTARS 1/2/3\n1\n", static_cast<int>(mode));
  for (std::string row : rows) {
    // Pads only what is missing: a row that is already too long keeps its length, which the case
    // with 12 cells needs.
    for (auto cells = engine::Split(row, " ").size(); cells < hex::kColumns; ++cells) row += " 0";
    text += row + '\n';
  }
  return text;
}

std::string Cluster(ModeGame mode, const std::string& seventh, const std::string& eighth = "0") {
  return Level(mode, {"0", "0", "0", "0", "0", "0", seventh, eighth});
}

TEST(Check, NamesTheLineAndTheReason) {
  using enum ModeGame;
  const std::string wall = Level(Vertical, {kFull}), milk = Cluster(Rounded, "0 0 0 0 1 7");
  const auto edited = [](const std::string& text, const char* from, const char* to) {
    return engine::ReplaceAll(text, from, to);
  };
  std::vector<std::string> gap(14, "0");
  gap.front() = kFull;
  gap.back() = "25";
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {edited(wall, "0/8", "0/x"), 3, "not a number"},
      {edited(wall, "1/2/3", "1/3/3"), 5, "do not rise"},
      {edited(wall, "STARS 1/2/3\n1\n", ""), 1, "no STARS line"},
      {Level(Vertical, {kFull + " 0"}), kFirstRowLine, "12 cells"},
      {Level(Vertical, {kFull, "56"}), kFirstRowLine + 1, "no kind"},
      {Level(Vertical, {kFull, "1", "0 0 1"}), kFirstRowLine + 2, "hangs from nothing"},
      {Level(Vertical, {"1 1 1 1 1 1 1 1 1 1"}), kFirstRowLine, "gap"},
      {Level(Vertical, {kFull, "47"}), 3, "detract"},
      {Level(Key, {kFull, "30"}), 1, "none of its goal items"},
      {Level(Key, gap), kFirstRowLine + 13, "field's end"},
      {Level(Key, {"25 14", "53"}), kFirstRowLine, "sealed off"},
      {Level(Animals, {"14 1", "8"}), kFirstRowLine + 1, "never fall"},
      {Level(GiantBall, {kFull, "0 19"}), kFirstRowLine + 1, "ring"},
      {Level(ClearAll, std::vector(10, kFull)), kFirstRowLine + 9, "nine rows"},
      {Cluster(Cage, "0 0 0 0 1 1"), 1, "one centre piece"},
      {Cluster(Cage, "0 0 0 0 14 18"), 13, "never be taken off"},
      {Cluster(Cage, "0 1 1 1 1 18"), 13, "too wide"},
      {Cluster(Cage, "1 18"), 13, "too far"},
      {edited(milk, "3\n1\n", "3\n"), 12, "drawn as milk"},
      {Cluster(Rounded, "0 0 0 0 0 17", "0 0 0 0 0 7"), 14, "drawn as a windmill"},
  };
  EXPECT_TRUE(Check(wall).empty());
  EXPECT_TRUE(Check(milk).empty());
  for (const auto& [text, line, reason] : cases) {
    const auto problems = Check(text);
    // Has to stop the test here, since the next lines read the first problem, which an empty
    // result lacks.
    ASSERT_EQ(problems.size(), 1) << reason;
    EXPECT_EQ(problems[0].line, line) << reason;
    EXPECT_THAT(problems[0].reason, ::testing::HasSubstr(reason));
  }
}

}  // namespace
}  // namespace glimtor::levels
