// Every special ball when it is hit, touched, and reached by another's effect.

#include "engine/core/text.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using testing::ElementsAre;
using enum BallColor;
using Cells = std::vector<hex::Cell>;

constexpr hex::Cell kSpecial{5, 5};
// An odd row sits half a ball to the right of an even one, so {6, 6} touches both {5, 5} and {5,
// 6}. A shot can therefore come to rest here whether it struck the special or the ball to its
// right, and one landing cell serves both cases.
constexpr hex::Cell kLanding{6, 6};

/// Six full rows of green, with a red ball and a kitten out of harm's way.
std::vector<std::string> WallWith(BallColor special) {
  const std::string full = "2 2 2 2 2 2 2 2 2 2 2";
  // BallColor{} writes a 0 into the middle of the last row, an empty cell, so the same builder
  // also gives the field expected once the special is gone.
  return {"8 2 2 2 2 2 2 2 2 2 3",
          full,
          full,
          full,
          full,
          fmt::format("2 2 2 2 2 {} 2 2 2 2 2", static_cast<int>(special))};
}

Cells Occupied() {
  Cells cells;
  for (const auto& [cell, object] : FieldBalls()) cells.push_back(cell);
  return cells;
}

// set_difference needs both lists in ascending cell order, so this relies on FieldBalls handing
// its cells out in that order. Cells that were filled since `before` don't show up in the result,
// so a shot that stays on the field has to be checked separately.
Cells Missing(const Cells& before) {
  Cells missing;
  std::ranges::set_difference(before, Occupied(), std::back_inserter(missing));
  return missing;
}

// Both ends are included: Row(5, 10) gives six cells.
Cells Row(int first, int last) {
  Cells cells;
  for (int col = first; col <= last; ++col) cells.push_back({kSpecial.row, col});
  return cells;
}

Cells Within(float radius) {
  Cells cells;
  // Goes no further than the special's own row, as the wall has nothing below it.
  for (int index = 0; index < (kSpecial.row + 1) * hex::kColumns; ++index) {
    // The ball's own radius is added so that a ball counts as soon as the blast touches its edge,
    // not only when it covers its centre.
    if (hex::Distance(hex::CellAt(index), kSpecial) <= radius + ball::kRadius)
      cells.push_back(hex::CellAt(index));
  }
  return cells;
}

// What one special does when it goes off. `clears` includes the special's own cell and must be in
// ascending order, because it is compared as a list with Missing and merged by set_union. `shots`
// is the change on top of the one shot spent: detract2Ball at -2 lowers the counter by 3 in all.
struct Effect {
  BallColor kind;
  Cells clears;
  int shots = 0;
};

// The two downward lines clear just themselves here, since the special is in the lowest row.
// DownwardLinesPassOverGapsAndStopAtTheSide gives them something to run through.
const std::vector<Effect> kEffects{
    {light, Row(0, 10)},
    {rline, Row(5, 10)},
    {lline, Row(0, 5)},
    {ulline, {{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, kSpecial}},
    {urline, {{0, 8}, {1, 7}, {2, 7}, {3, 6}, {4, 6}, kSpecial}},
    {dlline, {kSpecial}},
    {drline, {kSpecial}},
    {Bomb, Within(1.8f)},
    {ivy, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, kSpecial}},
    {ball_nimal, {kSpecial}, 3},
    {extra2Ball, {kSpecial}, 2},
    {detract1Ball, {kSpecial}, -1},
    {detract2Ball, {kSpecial}, -2},
    {detract3Ball, {kSpecial}, -3},
    {ice, {kSpecial}},
    {wood2, {kSpecial}},
};

const LevelSetup kRedShots{.mode = ModeGame::Animals, .launcher = red};

/// Lands beside the special ball, having hit it or its right neighbour.
void LandBeside(InLevel& player, bool hits) {
  const Node struck = player.BallAt(kSpecial.row, kSpecial.col + (hits ? 0 : 1));
  // Both the ball struck and the resting cell are required of the path, since either one alone
  // would let the two cases of the parameter run into each other.
  player.ShootAtAngle(InLevel::AngleFor(
      [=](const ShotPath& path) { return path.touched == struck && path.cell == kLanding; }));
}

class HitOrTouched : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Specials, HitOrTouched, testing::Bool(),
                         [](const auto& info) { return info.param ? "Hit" : "Touched"; });

TEST_P(HitOrTouched, GoesOffAndUsesUpTheShot) {
  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(NameOf(effect.kind));
    InLevel player(WallWith(effect.kind), kRedShots);
    const Cells before = Occupied();
    const int shots = player.Shots();
    LandBeside(player, GetParam());
    EXPECT_EQ(Missing(before), effect.clears);
    // Missing can't see a ball that was added, so the shot's own cell is looked at here.
    EXPECT_FALSE(player.BallAt(kLanding.row, kLanding.col));
    EXPECT_EQ(player.Shots(), shots - 1 + effect.shots);
  }
}

TEST_P(HitOrTouched, WoodTakesTwoShots) {
  InLevel player(WallWith(wood), kRedShots);
  LandBeside(player, GetParam());
  // The whole field is compared, so this also shows that the shot is gone: a ball left at kLanding
  // would add a seventh row.
  EXPECT_EQ(player.Field(), WallWith(wood2));
  LandBeside(player, GetParam());
  EXPECT_EQ(player.Field(), WallWith(BallColor{}));
}

TEST_P(HitOrTouched, CloudTakesAColourAndTheShotStays) {
  InLevel player(WallWith(cloud), kRedShots);
  LandBeside(player, GetParam());
  player.Wait(1);
  EXPECT_THAT(player.BallAt(kSpecial.row, kSpecial.col)->Tag(), testing::AnyOf("green", "red"));
  EXPECT_TRUE(player.BallAt(kLanding.row, kLanding.col));
}

TEST_P(HitOrTouched, BlackHoleSwallowsOnlyTheShotThatHitsIt) {
  InLevel player(WallWith(black_hole), kRedShots);
  const Cells before = Occupied();
  LandBeside(player, GetParam());
  // The hole itself stays in both cases; the next check tells them apart by whether the shot is
  // still there.
  EXPECT_EQ(Missing(before), Cells{});
  EXPECT_EQ(!player.BallAt(kLanding.row, kLanding.col), GetParam());
}

TEST(Specials, ReachedByALineTheyGoOffOnce) {
  // The kinds added here have no cells of their own to clear, but a line takes them along with the
  // rest of the row, even those that a direct shot leaves standing.
  std::vector<Effect> effects = kEffects;
  for (const BallColor kind : {wood, cloud, black_hole, mushroomObstacleLeft, eatBallBlue})
    effects.push_back({kind, {}});
  for (const Effect& effect : effects) {
    SCOPED_TRACE(NameOf(effect.kind));
    // Two lines, one from each side.
    std::vector<std::string> rows = WallWith(effect.kind);
    rows.back() = fmt::format("43 2 2 2 2 {} 2 2 2 42 2", static_cast<int>(effect.kind));
    InLevel player(rows, kRedShots);
    const Cells before = Occupied();
    const int shots = player.Shots();
    // The line at column 9 runs left to the one at column 0, which runs back across the whole row,
    // so the special is swept twice. Going off twice would show in the shots: ball_nimal must give
    // -1 + 3 = 2 more, not 5.
    player.ShootAtBall(kSpecial.row, 9);

    Cells expected;
    std::ranges::set_union(effect.clears, Row(0, 10), std::back_inserter(expected));
    EXPECT_EQ(Missing(before), expected);
    EXPECT_EQ(player.Shots(), shots - 1 + effect.shots);
  }
}

TEST(Specials, DownwardLinesPassOverGapsAndStopAtTheSide) {
  InLevel player({"8 2 2 2 2 2 2 2 2 2 3", "2 0 0 0 0 0 0 0 0 45 2", "2 0 0 0 0 0 0 0 0 0 0",
                  "2 0 0 0 0 0 0 0 0 0 25", "2 44", "2 2", "2"},
                 kRedShots);
  const Cells before = Occupied();
  player.ShootAtBall(1, 9);
  // From {1, 9} the line passes the empty {2, 10} and still takes {3, 10}, where the side ends it.
  EXPECT_EQ(Missing(before), (Cells{{1, 9}, {3, 10}}));
  player.ShootAtBall(4, 1);
  // `before` is still the first field, so the cells of both shots add up. The line takes {4, 1},
  // {5, 0} and {6, 0}; {5, 1} lies off it, but loses the balls that held it.
  EXPECT_EQ(Missing(before), (Cells{{1, 9}, {3, 10}, {4, 1}, {5, 0}, {5, 1}, {6, 0}}));
}

TEST(Specials, BlastSparesObstaclesAndGiantsButTakesOtherGoals) {
  InLevel player({"3 2 2 2 14 19 53 8 2 2 2", "0 0 0 0 0 50"},
                 {.mode = ModeGame::GiantBall, .launcher = red});
  player.ShootAtBall(1, 5);
  // The blast reaches columns 3 to 8 of the top row: 3, 7 and 8 are emptied, while the three
  // between them stay.
  EXPECT_THAT(player.Field(), ElementsAre("3 2 2 0 14 19 53 0 0 2 2"));
  EXPECT_EQ(mainscript::Instance->TargetCounter, 1);
}

TEST(Specials, HoneyRescuesGoalsAndSetsOffSpecials) {
  InLevel player({"8 2 2 2 2 2 2 2 2 2 3", "0 0 0 0 0 43 2 2", "0 0 0 0 0 8", "0 0 0 0 0 55"}, kRedShots);
  player.ShootAtBall(3, 5);
  // The two balls to the right of the 43 still hung from the top row, so they are gone only
  // because the honey set that line off on its way up.
  EXPECT_THAT(player.Field(), ElementsAre("8 2 2 2 2 0 2 2 2 2 3"));
  EXPECT_EQ(mainscript::Instance->TargetCounter, 1);
}

TEST(Specials, DiagonalAndHoneyLeaveTheCentreAlone) {
  for (const BallColor kind : {ulline, ivy}) {
    SCOPED_TRACE(NameOf(kind));
    InLevel player(
        {"0", "0", "0", "0", "0", "0", "0 0 0 0 2 7 3", fmt::format("0 0 0 0 0 {}", static_cast<int>(kind))},
        {.mode = ModeGame::Rounded, .launcher = red});
    // The centre, the 7 at {6, 5}, lies in the path of both kinds, one step up from {7, 5}.
    player.ShootAtBall(7, 5);
    EXPECT_TRUE(IsLevelReady());
    EXPECT_EQ(player.Field().back(), "0 0 0 0 2 7 3");
  }
}

TEST(Specials, CloudClearsBesideAPop) {
  InLevel player({"8 2 2 2 12 3 3 2 2 2 2"}, kRedShots);
  // The shot joins the two 3s at columns 5 and 6. The cloud at column 4 touches that group but not
  // the shot itself.
  player.ShootAtCell(1, 6);
  EXPECT_NE(player.BallAt(0, 4)->Tag(), "cloud");
}

}  // namespace
}  // namespace glimtor
