/*
 * Checks fields that turn about a centre piece instead of hanging from the ceiling, in the
 * Rounded, Cage and Chameleon modes. Cluster writes the map rows, InLevel plays them, and the
 * rotation of the node that carries the balls, read through Angle, shows how the field has turned.
 */
#include "game/field/creator_ball.h"
#include "game/field/field_geometry.h"
#include "game/level/game_play.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

/// A ring of balls round a centre piece in that map row, column 5.
std::vector<std::string> Cluster(int centreCode, int row = 6) {
  std::vector<std::string> rows(row - 1, "0");
  // The centre is in column 5. In a shifted row it touches columns 5 and 6 of the rows above and
  // below, otherwise columns 4 and 5, so the rim has to start one column later for a shifted
  // centre.
  const std::string rim = hex::IsShifted(row) ? "0 0 0 0 0 1 2" : "0 0 0 0 1 2";
  rows.insert(rows.end(), {rim, fmt::format("0 0 0 0 3 {} 4", centreCode), rim});
  return rows;
}

float Angle() { return Require("-Meshes")->Rotation(); }

TEST(Cluster, TurnsAboutItsCentreWhereverTheFilePutsThat) {
  for (const auto& [row, look] : {std::pair{6, "Chicken(Clone)"}, {7, "WindMill(Clone)"}}) {
    InLevel player(Cluster(7, row), {.mode = ModeGame::Rounded, .launcher = BallColor::red});
    const Node centre = player.BallAt(row, 5);
    EXPECT_TRUE(centre->FindChild(look));
    player.ShootAtBall(row, 6);
    EXPECT_GT(Angle(), 5) << "a hit on the right side turns it anticlockwise";
    // The field turns round the centre piece, which itself has to stay in place and upright.
    EXPECT_LT(Distance(centre->Position(), field::kClusterCentre), 0.01f);
    EXPECT_NEAR(centre->Rotation(), 0, 0.01f);
  }
}

TEST(Cluster, CageSpinsOnlyInPlay) {
  InLevel player(Cluster(18), {.mode = ModeGame::Cage});
  const float before = Angle();
  player.Wait(1);
  // One second of play turns the cage by 33 degrees, and during the pause the angle has to stay
  // exactly the same.
  EXPECT_NEAR(Angle() - before, 33, 0.1f);
  player.Escape();
  const float paused = Angle();
  player.Wait(1);
  EXPECT_EQ(Angle(), paused);
}

TEST(Cluster, ChameleonSwingsOnItsRope) {
  InLevel player(Cluster(24), {.mode = ModeGame::Chameleon});
  float least = Angle();
  float most = Angle();
  for (int frame = 0; frame < 300; ++frame) {
    player.Frame();
    least = std::min(least, Angle());
    most = std::max(most, Angle());
  }
  // The swing goes 15 degrees to either side of 180, and 300 frames are enough to meet both ends.
  EXPECT_NEAR(least, 165, 0.3f);
  EXPECT_NEAR(most, 195, 0.3f);
  EXPECT_NEAR(Distance(player.BallAt(6, 5)->Position(), field::kSwingPoint), field::kRopeLength, 0.01f);
  // Although the field is turned by about 180 degrees, a later row still lies below an earlier
  // one.
  EXPECT_LT(player.BallAt(7, 5)->Position().y, player.BallAt(5, 5)->Position().y);
}

TEST(Cluster, RowsAreAddedWhereShotsStackUp) {
  // The cluster fills rows up to 14 round a centre in row 13, and the extra ball hangs in row 15.
  // The shot settles below it in row 16, for which the grid has to grow.
  std::vector<std::string> rows = Cluster(7, 13);
  rows.insert(rows.end(), {"0 0 0 0 0 5"});
  InLevel player(rows, {.mode = ModeGame::Rounded, .launcher = BallColor::red});
  const int lastRow = creatorBall::Instance->lastRow;
  player.ShootAtCell(16, 5);
  EXPECT_GT(creatorBall::Instance->lastRow, lastRow);
  EXPECT_TRUE(player.BallAt(16, 5));
}

TEST(Cluster, ShotThatMissesReboundsFromTheTopAndIsLost) {
  InLevel player(Cluster(7), {.mode = ModeGame::Rounded});
  const auto before = player.Field();
  // Makes sure that this angle passes the cluster by, as a hit would change the field for another
  // reason.
  ASSERT_FALSE(TraceShot(70));
  player.ShootAtAngle(70);
  EXPECT_EQ(player.Field(), before);
  EXPECT_EQ(player.Shots(), 19);
}

}  // namespace
}  // namespace glimtor
