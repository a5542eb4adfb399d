/*
 * Holds the level files under assets/levels to the plans, the checker and the designer. FileOf
 * leads from a plan to its file, which the tests check, compare with the other files, or design
 * anew and compare as text. The last test needs no level file and looks at how tuning rows change
 * a design.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "levels/design/designer.h"
#include "levels/rules/check.h"

namespace glimtor::levels {
namespace {

const std::filesystem::path kSources = GLIMTOR_SOURCE_DIR;

std::filesystem::path FileOf(const Plan& plan) { return kSources / "assets/levels" / (plan.id + ".txt"); }

TEST(ShippedLevels, AllPassTheCheckAndNoTwoAreAlike) {
  std::map<std::string, std::string> idByFingerprint;
  for (const Plan& plan : AllPlans()) {
    for (const auto& [line, reason] : Check(ReadText(FileOf(plan))))
      ADD_FAILURE() << plan.id << ':' << line << ": " << reason;
    // emplace keeps an entry that is already there, so for a repeated board this compares the
    // earlier plan's id with the present one, and the failure names both.
    EXPECT_EQ(idByFingerprint.emplace(Board(ReadLevel(FileOf(plan))).Fingerprint(), plan.id).first->second,
              plan.id);
  }
  EXPECT_EQ(idByFingerprint.size(), 2164);
}

TEST(ShippedLevels, ShowEverythingEarlyAndKeepChangingMode) {
  const auto plans = AllPlans();
  std::vector<ModeGame> modes;
  std::set<std::pair<ModeGame, bool>> looks;
  std::set<int> codes;
  for (int number = 1; number <= kMainLevels; ++number) {
    const LevelFile level = ReadLevel(FileOf(plans[number - 1]));
    const ModeGame mode = modes.emplace_back(level.mode.value());
    // Rounded can enter the set twice, with and without a milk centre, which is why one more look
    // than there are modes is expected below.
    if (number <= 80) looks.insert({mode, mode == ModeGame::Rounded && level.milkCentre});
    if (number <= 150) codes.insert(level.map.begin(), level.map.end());
    // The test of the number comes first and keeps the indexes in range. Level 11 is the first one
    // compared, with levels 10 and 9 at indexes 9 and 8.
    EXPECT_FALSE(number > 10 && mode == modes[number - 2] && mode == modes[number - 3]) << number;
  }
  EXPECT_EQ(looks.size(), kModeNames.size() + 1);
  for (int code = 1; code < std::ssize(kBallColorNames); ++code)
    EXPECT_TRUE(codes.contains(code)) << kBallColorNames[code];
}

TEST(ShippedLevels, AreWhatTheGeneratorMakes) {
  TuningTable tuning = ParseTuning(ReadText(kSources / "tools/levels/tuning.tsv"));
  Designer designer;
  const auto plans = AllPlans();
  for (const Plan& plan : std::span(plans).subspan(kHandMadeLevels, 30)) {
    EXPECT_EQ(designer.Design(plan, tuning[plan.id]), ReadText(FileOf(plan))) << plan.id;
  }
}

TEST(Tuning, SetsTheTermsAndOnlyAVariantChangesTheLevel) {
  const Plan plan = AllPlans()[99];
  const auto design = [&](const char* table) { return Designer().Design(plan, ParseTuning(table)[plan.id]); };
  const Terms terms{33, {10, 20, 30}};
  EXPECT_NE(design("Levels/100\t0\t33\t10\t20\t30\n").find("LIMIT 0/33\n"), std::string::npos);
  // Equality of the whole text shows that a row with terms alters nothing but the terms, and that
  // the line starting with # has no effect.
  EXPECT_EQ(design("# measured\nLevels/100\t0\t33\t10\t20\t30\n"), WithTerms(design(""), terms));
  // Both sides get the same terms, so a difference can come only from the variant.
  EXPECT_NE(WithTerms(design("Levels/100\t1\n"), terms), WithTerms(design(""), terms));
  EXPECT_THROW(ParseTuning("Levels/100\t0\t33\n"), std::runtime_error);
}

}  // namespace
}  // namespace glimtor::levels
