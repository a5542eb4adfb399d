/*
 * Follows a shot from the aim line to where it ends: on a cell, lost, popped or, with a booster,
 * burning and blasting. Touches are sent in separate steps, down, move and lift, so that the tests
 * can look at the line of DrawLine while the finger rests. The Shoot helpers of InLevel do the
 * whole gesture where the line doesn't matter. Results are read as the field in map text, the
 * shots left and the booster stock in Prefs.
 */
#include "engine/physics/rigid_body.h"
#include "game/field/ball.h"
#include "game/field/draw_line.h"
#include "game/field/grid.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using enum BallColor;
using testing::ElementsAre;

// Only presses. The finger stays down until the test lifts it, and the lift is what fires.
void Aim(InLevel& player, Vec2 point) { player.Touch(TouchPhase::kDown, PixelOf(point)); }

int ShownDots() {
  return static_cast<int>(std::ranges::count_if(
      Require("Main Camera/Line")->Children(),
      [](const Node& child) { return child->Name() == "pointer(Clone)" && child->IsShown(); }));
}

/// A wall with holes and a ragged edge, all of which hangs, in five colours.
std::vector<std::string> RaggedWall(Generator& dice) {
  std::vector<std::string> rows(8);
  for (int col = 0; col < hex::kColumns; ++col) {
    const int length = dice.Between(2, 8);
    // A length of 3 fills rows 0 to 2 and puts zeros below. As no column has a gap, every ball has
    // the ceiling or another ball above it, and none would drop at the start.
    for (int row = 0; row < 8; ++row) rows[row] += fmt::format("{} ", row < length ? dice.Between(1, 5) : 0);
  }
  return rows;
}

TEST(Shot, LandsWhereTheAimLineLeadsAndBesideTheBallItHit) {
  // The variable sets the number of fields for a longer run, 3 if it is absent. The fixed seed
  // gives the same fields and angles on each run.
  const char* const asked = std::getenv("GLIMTOR_AIM_FIELDS");
  Generator dice(7);
  int shots = 0;
  int agreed = 0;
  for (int field = 0; field < (asked ? std::atoi(asked) : 3); ++field) {
    InLevel player(RaggedWall(dice), {.shots = 99, .phone = {.seed = dice.Next()}});
    for (int turn = 0; turn < 25 && IsLevelReady(); ++turn) {
      const Vec2 point = AimPoint(dice.Between(25.f, 155.f));
      Aim(player, point);
      // The cell and the object hit are read before the lift, so they hold what the line promised
      // at the moment of firing.
      const std::optional<hex::Cell> shown = DrawLine::_instance->CellAimedAt();
      const Node touched = DrawLine::_instance->ballHit->object;
      const Ref<ball> shot = player.Loaded()->Get<ball>();
      player.Touch(TouchPhase::kUp, PixelOf(point));
      // The ball has its mesh, the cell it sits in, only once it has landed.
      player.Await("the landing", [shot] { return static_cast<bool>(shot->mesh); });

      const hex::Cell landed = shot->mesh->Get<Grid>()->Cell();
      // Shots for which the line names no cell are played but not judged.
      if (shown) {
        ++shots;
        agreed += landed == *shown;
        const Ref<ball> hit = touched->Find<ball>();
        // What was hit need not be a ball. If it was one, the shot must lie exactly one step from
        // it, and otherwise it must have stuck to the ceiling in row 0.
        EXPECT_TRUE(hit ? hex::Steps(landed, hit->mesh->Get<Grid>()->Cell()) == 1 : landed.row == 0);
      }
      player.AwaitRest();
    }
  }
  RecordProperty("agreed", fmt::format("{} of {}", agreed, shots));
  ASSERT_GT(shots, 30);
  // Whole numbers keep the 99 percent exact. Three fields give at most 75 shots, and a single miss
  // there fails, as 74 * 100 is less than 75 * 99. Only from 100 shots on may one differ.
  EXPECT_GE(agreed * 100, shots * 99) << agreed << " of " << shots;
}

TEST(Shot, SticksToTheCeilingAlsoInClearAll) {
  for (const ModeGame mode : {ModeGame::Vertical, ModeGame::ClearAll}) {
    InLevel player({"3"}, {.mode = mode});
    player.ShootAtAngle(90);
    EXPECT_THAT(player.Field(), ElementsAre("3 0 0 0 0 3"));
  }
}

TEST(Shot, IsTakenBackOverTheLauncher) {
  InLevel player({"3"});
  const Node loaded = player.Loaded();
  Aim(player, {1, 2});
  EXPECT_GT(ShownDots(), 5);
  // This point is over the launcher: the dots go, and a lift here keeps the same ball loaded. The
  // shot afterwards shows that the launcher still works.
  player.Touch(TouchPhase::kMove, PixelOf({0, -4.2f}));
  EXPECT_EQ(ShownDots(), 0);
  player.Touch(TouchPhase::kUp, PixelOf({0, -4.2f}));
  EXPECT_EQ(player.Loaded(), loaded);
  player.ShootAtAngle(90);
}

TEST(Shot, DotsHideOverTheLauncherAlsoWhileTheBallsAreSwapped) {
  InLevel player({"3"});
  player.Press("Main Camera/Change");
  ASSERT_TRUE(Grid::waitForAnim);
  Aim(player, {1, 2});
  EXPECT_GT(ShownDots(), 5);
  player.Touch(TouchPhase::kMove, PixelOf({1, -4.4f}));
  // Asked again because the dots only count here if the swap is still running.
  ASSERT_TRUE(Grid::waitForAnim);
  EXPECT_EQ(ShownDots(), 0);
}

// A popup that opens under an aiming finger takes the aim: its line goes, and the lift that follows shoots
// nothing, however long after the popup has gone.
TEST(Shot, AimThatAPopupInterruptedNeverShoots) {
  // The shorter wait lifts the finger just after the popup has closed, the longer one when it is
  // well gone.
  for (const double afterClosing : {0.1, 1.0}) {
    SCOPED_TRACE(afterClosing);
    InLevel player({"3"});
    const int shots = player.Shots();
    Aim(player, {1, 2});
    player.Touch(TouchPhase::kMove, PixelOf({1.2f, 2}));
    ASSERT_GT(ShownDots(), 5);
    player.Escape();
    player.Until("Quit");
    EXPECT_EQ(ShownDots(), 0) << "the aim line under the popup";
    player.Escape();
    player.Await("the popup to close", [&] { return !player.Sees("Quit"); });
    player.Wait(afterClosing);
    player.Touch(TouchPhase::kMove, PixelOf({1, 2}));
    EXPECT_EQ(ShownDots(), 0) << "the aim line after the popup";
    // Still the same touch as before the popup, so it must cost no shot, while a fresh press has
    // to work again.
    player.Touch(TouchPhase::kUp, PixelOf({1, 2}));
    player.Wait(1);
    EXPECT_EQ(player.Shots(), shots);
    player.ShootAtAngle(90);
    EXPECT_EQ(player.Shots(), shots - 1) << "the next press shoots";
  }
}

TEST(Shot, ReboundsFromAMushroom) {
  InLevel player({"3 0 0 0 0 53"});
  player.ShootAtAngle(91);
  EXPECT_THAT(player.Field(), ElementsAre("3 0 0 0 0 53"));
}

TEST(Shot, ThatNeverArrivesIsGivenUp) {
  InLevel player({"3"});
  const Node shot = player.Loaded();
  player.Shoot(AimPoint(60));
  // The push sideways keeps the ball away from any cell. It must still exist after 9.5 seconds and
  // be gone within about 2 more.
  shot->Get<RigidBody>()->velocity = {40, 0};
  player.Wait(9.5);
  ASSERT_TRUE(shot);
  player.Ready(2);
  EXPECT_FALSE(shot);
}

TEST(Shot, ThatFindsNoCellIsPopped) {
  // The grid has no column left of the first, and a cluster's can be reached from there.
  InLevel player({"0", "0", "0", "0", "0", "1 2", "3 4 7 1", "2 1"}, {.mode = ModeGame::Rounded});
  const auto before = player.Field();
  const Node shot = player.Loaded();
  player.Shoot(AimPoint(90));
  // Puts the ball one unit left of column 0 and sends it to the right, so that it meets the
  // cluster where the grid has no cell to offer.
  shot->SetPosition(player.BallAt(6, 0)->Position() - Vec2{1, 0});
  shot->Get<RigidBody>()->velocity = {40, 0};
  player.AwaitRest();
  EXPECT_FALSE(shot);
  EXPECT_EQ(player.Field(), before);
}

TEST(AimLine, ShowsMoreOfAReboundWithItsBoosterAndNoneForAFireBall) {
  InLevel player({"3"});
  Aim(player, AimPoint(45));
  // A reference, so the later checks see the line as it is after the latest frame.
  const auto& waypoints = DrawLine::_instance->waypoints;
  // The ball's centre turns back one radius before the side wall at 3.795, and the next point lies
  // on the left half again.
  EXPECT_NEAR(waypoints[1].x, 3.795f - ball::kRadius, 0.001f);
  EXPECT_LT(waypoints[2].x, 0);
  const int plain = ShownDots();
  BoostVariables::AimBoost = true;
  player.Frame();
  EXPECT_GT(ShownDots(), plain + 8);
  player.Loaded()->Get<ball>()->SetBoost(BoostType::FireBallBoost);
  player.Frame();
  // With the fire ball the third point falls together with the second, which leaves no rebound to
  // draw.
  EXPECT_EQ(waypoints[2], waypoints[1]);
}

TEST(FireBall, BurnsItsWayUpUntilAnObstacleAndNeverTakesTheStockBelowZero) {
  InLevel player(
      {"1 0 0 0 0 2", "0 0 0 0 0 3", "0 0 0 0 0 14", "0 0 0 0 0 1", "0 0 0 0 0 46", "0 0 0 0 0 4"});
  player.Loaded()->Get<ball>()->SetBoost(BoostType::FireBallBoost);
  player.ShootAtAngle(90);
  // Coming from below in column 5, the ball burns the codes 4, 46 and 1 of rows 5 to 3 and ends at
  // the 14 in row 2. No stock was set, so it has to stay at 0 and not become -1.
  EXPECT_THAT(player.Field(), ElementsAre("1 0 0 0 0 2", "0 0 0 0 0 3", "0 0 0 0 0 14"));
  EXPECT_EQ(player.Shots(), 21);
  EXPECT_EQ(Prefs().GetInt(key::kFireBallBoost), 0);
}

TEST(FireBall, FreesAGiantChickWhoseNeighboursArePartlyGone) {
  InLevel player({"19 1 1 1 1 1 1 1", "0 0 0 0 2 3", "0 0 0 0 4 20 4", "0 0 0 0 5 5"},
                 {.mode = ModeGame::GiantBall});
  // Takes one ball out of the ring round the chick in row 2, column 5, so that freeing it has to
  // cope with an empty neighbour cell.
  player.BallAt(3, 4)->Destroy();
  player.Loaded()->Get<ball>()->SetBoost(BoostType::FireBallBoost);
  player.ShootAtAngle(89);
  player.Await("the chick", [] { return mainscript::Instance->TargetCounter == 1; }, 5);
  EXPECT_FALSE(player.BallAt(2, 4));
}

TEST(ColorBall, BlastsWhereItStopsAndIsPaidForAtTheShot) {
  InLevel player({"1 0 0 0 0 2", "0 0 0 0 0 3", "0 0 0 0 0 4", "0 0 0 0 0 5", "0 0 0 0 0 1"});
  Prefs().SetInt(key::kColorBallBoost, 2);
  player.Loaded()->Get<ball>()->SetBoost(BoostType::ColorBallBoost);
  player.ShootAtAngle(91);
  // The ball stops below row 4, and its blast takes rows 4 and 3. The stock goes from 2 to 1.
  EXPECT_THAT(player.Field(), ElementsAre("1 0 0 0 0 2", "0 0 0 0 0 3", "0 0 0 0 0 4"));
  EXPECT_EQ(Prefs().GetInt(key::kColorBallBoost), 1);
}

TEST(ColorBall, IsLostOnACentrePiece) {
  InLevel player({"0", "0", "0", "0", "0", "0 0 0 0 1 2", "0 0 0 0 0 7"}, {.mode = ModeGame::Rounded});
  const auto before = player.Field();
  player.Loaded()->Get<ball>()->SetBoost(BoostType::ColorBallBoost);
  // Straight up from below, the first thing in the way is the centre in row 6. The ball vanishes
  // without a blast, so even the rim stays whole.
  player.ShootAtAngle(90);
  EXPECT_EQ(player.Field(), before);
}

}  // namespace
}  // namespace glimtor
