/*
 * Searches for a level that fits a plan by drawing, judging and rehearsing drafts until one
 * passes. Each attempt draws a pattern, drops repeats and noisy ones, adds goals and specials, and
 * then plays it, with the cheap tests ahead of the costly ones. Randomness comes from the plan's
 * id and variant, so a run can be repeated; the designer's set of used patterns makes the order of
 * plans matter too. Hand-made levels skip the search and just get their terms estimated.
 */
#include "levels/design/designer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/design/dressing.h"
#include "levels/design/families.h"
#include "levels/design/rehearsal.h"
#include "levels/rules/check.h"

namespace glimtor::levels {
namespace {

constexpr int kMostAttempts = 2000;
/// After this many attempts the plan's family is taken to be spent, and others stand in.
constexpr int kPatience = 120;
constexpr int kAttemptsPerSubject = 40;
// Both are odd, so the middle try is well defined: index 1 of 3, index 4 of 9.
constexpr int kQuickTries = 3, kFullTries = 9;
constexpr int kOneScreen = 10, kTallestWall = 30, kClearAllRows = 9, kClusterRows = 12;
constexpr int kMostShots = 50;
constexpr float kHarshBelow = 0.6f;

std::uint64_t SeedOf(const Plan& plan, int variant) {
  std::uint64_t seed = static_cast<std::uint64_t>(variant);
  // Chains the letters, so their order counts. The cast to unsigned char gives the same seed
  // whether or not plain char is signed.
  for (const char letter : plan.id)
    seed = engine::Generator(seed ^ static_cast<unsigned char>(letter)).Next();
  return seed;
}

/// From 0 after the hand-made levels to 1 in the late game, fastest at first.
float Growth(const Plan& plan) {
  constexpr float kGrownBy = 900;
  // 225 stages past the hand-made ones give 0.5, and 900 or more give 1. The stage must not lie
  // below kHandMadeLevels, as the root of a negative number is NaN.
  return std::sqrt(std::min(static_cast<float>(plan.stage - kHandMadeLevels) / kGrownBy, 1.f));
}

// Blends two values by growth and rounds: 10 and 16 give 13 at growth 0.5.
int Grown(const Plan& plan, int early, int late) {
  return static_cast<int>(
      std::lround(std::lerp(static_cast<float>(early), static_cast<float>(late), Growth(plan))));
}

std::vector<BallColor> Palette(const Plan& plan, engine::Generator& dice) {
  std::vector<BallColor> palette(kPlainColors.begin(), kPlainColors.end());
  Shuffle(palette, dice);
  // Harder plans get five colours more often: at full growth a win rate of 0.7 gives a chance of
  // 0.5. Failing that, easy plans may drop to three, with a chance of 0.3 at a win rate of 0.9.
  const bool five = plan.mode != ModeGame::ClearAll && dice.Chance(Growth(plan) * (1.2f - plan.winRate));
  palette.resize(five ? 5 : dice.Chance(plan.winRate - 0.6f) ? 3 : 4);
  return palette;
}

bool IsIn(std::span<const Family> group, const Family& family) {
  return std::ranges::count(group, family.name, &Family::name) > 0;
}

const Family& AnyOf(std::span<const Family> group, engine::Generator& dice) {
  return group[dice.Below(static_cast<int>(group.size()))];
}

void DrawPanel(Canvas& c, const Family& family, int top, int height) {
  c.top = top;
  c.height = height;
  family.draw(c);
}

/// Cuts the lower edge of a full wall to a point, an arch or scallops.
void Hem(Canvas& c) {
  const int peak = c.dice.Pick(std::array{4, 6, 12, 12}), slope = peak == 12 ? c.Roll(2, 3) : c.Roll(1, 2);
  const bool hollow = c.dice.Chance(0.4f);
  for (const Cell cell : c.board.Balls()) {
    // Peak 12 spans the wall once, smaller peaks repeat as scallops. With peak 12 and slope 2, a
    // cell 8 half cells aside loses 4 rows and the axis none, which makes a point; hollow turns
    // this round. The first three rows always stay.
    const int aside = Zigzag(Aside(cell), peak), cut = (hollow ? std::min(peak, 9) - aside : aside) / slope;
    if (cell.row >= std::max(c.board.Rows() - cut, 3)) c.board.Put(cell, kEmpty);
  }
}

/// The last cell of a shifted row has no mirror image, so a lone ball there looks like a slip.
void TidyRightEdge(Board& board) {
  for (Cell cell{1, hex::kColumns - 1}; board.Contains(cell); cell.row += 2) {
    if (board.HasBall(cell) && board.Group(cell).size() == 1)
      board.Put(cell, board[hex::Step(cell, hex::Direction::left)]);
  }
}

/// A tiling fills the wall, with another above it if the wall is tall. Anything else hangs below one.
void DrawWall(Canvas& c, const Family& family, int rows) {
  constexpr int kTallestPanel = 18, kLeastHeader = 2;
  const bool tiling = IsIn(Tilings(), family);
  const int wanted =
      tiling ? (rows > kTallestPanel ? rows / 2 : rows) : std::min(c.Roll(9, 14), rows - kLeastHeader);
  // Rounded up to an even number, since a panel's top must be even: 21 rows of tiling want 10, so
  // the header gets 12 and the panel 9. A tiling of up to 18 rows gets 0, no header.
  const int header = (rows - wanted + 1) / 2 * 2;
  c.board = Board(rows);
  DrawPanel(c, family, header, rows - header);
  // Comes before the header is drawn, so it trims the lower panel alone.
  if (tiling && c.dice.Chance(0.8f)) Hem(c);
  if (header > 0) DrawPanel(c, AnyOf(Tilings(), c.dice), 0, header);
  TidyRightEdge(c.board);
}

void DrawCluster(Canvas& c, const Family& family) {
  const bool windmill = c.mode == ModeGame::Rounded && c.dice.Chance(0.5f);
  if (windmill) c.centre = {kCentreCell.row + 1, kCentreCell.col - c.Roll(0, 1)};
  c.fold = c.Roll(2, 3);
  c.board = Board(kClusterRows);
  // Centre and fold are settled by now, because the family measures its rings and repeats from
  // them and never paints the centre itself.
  c.board.Put(c.centre, CentrePieceOf(c.mode));
  family.draw(c);
}

Canvas DrawPattern(const Plan& plan, const Family& family, std::uint64_t subject, engine::Generator& dice) {
  Canvas c{.dice = dice, .mode = plan.mode, .palette = Palette(plan, dice), .subject = subject};
  if (IsRoundMode(plan.mode)) {
    DrawCluster(c, family);
  } else if (plan.mode == ModeGame::ClearAll) {
    DrawWall(c, family, c.Roll(kClearAllRows - 2, kClearAllRows));
  } else {
    DrawWall(c, family,
             c.Roll(Grown(plan, kOneScreen, kOneScreen + 6), Grown(plan, kOneScreen + 5, kTallestWall)));
  }
  // Blank inks and the hem can leave balls without a hold. They go before the pattern is judged
  // and remembered.
  for (const Cell cell : c.board.Loose(plan.mode)) c.board.Put(cell, kEmpty);
  return c;
}

/// A wall of many lone balls reads as noise. A cluster's symmetry carries more of them.
bool LooksDesigned(const Canvas& c) {
  const Cells plain = c.board.Where(IsPlainColor);
  std::set<BallColor> colors;
  int lone = 0;
  for (const Cell cell : plain) {
    colors.insert(c.board[cell]);
    lone += c.board.Group(cell).size() == 1;
  }
  // Of 70 plain balls a wall may have 10 lone ones, a cluster 23.
  return colors.size() >= 3 && c.board.Depth() <= kTallestWall + 2 &&
         lone * (IsRoundMode(c.mode) ? 3 : 7) <= std::ssize(plain);
}

void Dress(Canvas& c, const Plan& plan) {
  const int rows = c.board.Depth();
  PlaceGoals(c, plan.mode == ModeGame::GiantBall ? 2 + rows / 8 : c.Roll(3, 5) + rows / 6);
  const int sorts =
      IsRoundMode(plan.mode) ? c.Roll(0, Grown(plan, 1, 2)) : c.Roll(1, Grown(plan, 2, 2 + rows / 12));
  PlaceSpecials(c, sorts, plan.winRate < kHarshBelow);
}

bool HasFittingLength(const Plan& plan, const std::vector<Rehearsal>& tries) {
  const int typical = tries[tries.size() / 2].shots;
  // The middle try must take 9 to 22 shots on a wall at first and 14 to 32 in the late game.
  const int least = IsRoundMode(plan.mode) ? Grown(plan, 7, 9) : Grown(plan, 9, 14);
  return tries.back().won && typical >= least && typical <= Grown(plan, 22, 32);
}

const Family& FamilyFor(const Plan& plan, int attempt, engine::Generator& dice) {
  // Later attempts use the kaleidoscope for round modes and a random tiling otherwise, so the
  // result may not be of the plan's family.
  if (attempt < kPatience) return *plan.family;
  return IsRoundMode(plan.mode) ? Clusters().back() : AnyOf(Tilings(), dice);
}

}  // namespace

std::string Designer::Design(const Plan& plan, const Tuning& tuning) {
  engine::Generator seeds(SeedOf(plan, tuning.variant));
  const std::uint64_t subject = SeedOf(plan, tuning.variant);
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    // Every attempt has its own generator, so however many numbers one draft uses, the next starts
    // from the same seed.
    engine::Generator dice(seeds.Next());
    Canvas canvas =
        DrawPattern(plan, FamilyFor(plan, attempt, dice), subject + attempt / kAttemptsPerSubject, dice);
    // Taken before Dress, so goals and specials can't make a repeated pattern look new.
    const std::string pattern = canvas.board.Fingerprint();
    if (patterns_.contains(pattern) || !LooksDesigned(canvas)) continue;
    Dress(canvas, plan);
    // Three tries weed out most misfits before the nine that the estimate rests on.
    if (!HasFittingLength(plan, Rehearse(plan.mode, canvas.board, kQuickTries))) continue;
    const auto tries = Rehearse(plan.mode, canvas.board, kFullTries);
    const Terms estimate = EstimateTerms(tries, plan.winRate);
    const std::string text = LevelText(plan.mode, canvas.board, estimate);
    // Judged by the estimate, so that measured terms never change which level is drawn.
    if (!HasFittingLength(plan, tries) || estimate.shots > kMostShots || !Check(text).empty()) continue;
    // Remembered on success only, so a rejected draft doesn't bar its pattern from later attempts.
    patterns_.insert(pattern);
    return WithTerms(text, tuning.terms.value_or(estimate));
  }
  throw std::runtime_error(plan.id + ": no level fits the plan");
}

Terms HandMadeTerms(const Plan& plan, const LevelFile& level, const Tuning& tuning) {
  if (tuning.terms) return *tuning.terms;
  // A beginner should not meet the warning of the last six shots in the first lessons.
  constexpr int kBeginnerShots = 6;
  // A level without a mode throws here, unless tuned terms have already been returned above.
  Terms terms = EstimateTerms(Rehearse(level.mode.value(), Board(level), kFullTries), plan.winRate);
  terms.shots += kBeginnerShots;
  return terms;
}

}  // namespace glimtor::levels
