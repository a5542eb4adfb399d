// Matching, falling and the goals.

#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/field/ball.h"
#include "game/field/find_corner.h"
#include "game/field/object_pooling.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using testing::ElementsAre;
using enum BallColor;

// A full top row that a red shot does not match. In these rows each number is a BallColor and 0 an
// empty cell; Field() leaves out empty cells at the end of a row and empty rows at the bottom.
const std::string kRoof = "1 1 1 1 1 1 1 1 1 1 1";

int Goals() { return mainscript::Instance->TargetCounter; }

// The first shot makes a pair, which stays and pays nothing. The second makes three of a kind, and
// the ball below them loses its hold.
TEST(Matching, TwoStayAndThreePopAndTakeWhatHungOnThem) {
  InLevel player({kRoof, "0 0 0 0 3", "0 0 0 0 2"}, {.launcher = red});
  player.ShootAtCell(1, 5);
  EXPECT_THAT(player.Field(), ElementsAre(kRoof, "0 0 0 0 3 3", "0 0 0 0 2"));
  EXPECT_EQ(mainscript::score, 0);

  player.ShootAtCell(1, 6);
  EXPECT_THAT(player.Field(), ElementsAre(kRoof));
  EXPECT_EQ(mainscript::Instance->ComboCount(), 1);
  EXPECT_EQ(AllOnLayer(layer::kFallingBall).size(), 1u);
  // Only the three popped balls have paid so far, 150 in all; the fourth is still falling.
  EXPECT_EQ(mainscript::score, 3 * 50);
}

// Once the reds are gone, nothing joins the key to the roof, yet it stays and carries the ball
// under it. The emptied row between them reads "0".
TEST(Matching, KeyHoldsUpWhatIsLinkedToIt) {
  InLevel player({kRoof, "0 0 0 0 3 3", "0 0 0 0 26", "0 0 0 2"}, {.launcher = red});
  player.ShootAtCell(1, 6);
  EXPECT_THAT(player.Field(), ElementsAre(kRoof, "0", "0 0 0 0 26", "0 0 0 2"));
}

TEST(Matching, ChainThroughAKeyLeavesNothingListed) {
  // The chain does not pass from the key to the webbed ball, so the red one behind them stays.
  InLevel player({kRoof, "0 0 3 33 25", "0 0 0 0 0 2"}, {.launcher = red});
  player.ShootAtCell(1, 5);
  EXPECT_THAT(player.Field(), ElementsAre(kRoof, "0 0 3 33"));
}

TEST(Matching, WhatHungOnABallInTheLosingZoneFalls) {
  // The zone is laid on the ball in column 7. The one in column 8 hangs on that ball alone, so
  // both leave the field.
  InLevel player({"0", "0", "0", "0", "0", "0", "0 0 0 0 3 7 1 2 2"},
                 {.mode = ModeGame::Rounded, .launcher = red});
  const Node zone = CreateObject("Zone", player.BallAt(6, 7)->Position());
  zone->SetLayer(layer::kLosingZone);
  zone->Add<CircleCollider>(0.1f);
  // Called directly, as no shot is fired here that would start the search.
  mainscript::Instance->checkAloneBalls();
  player.AwaitRest();
  EXPECT_EQ(player.Field().back(), "0 0 0 0 3 7 1");
}

TEST(Matching, WaveLeavesEveryBallWhereItStood) {
  InLevel player({kRoof, kRoof, "2 2 2 2 2 2 2 2 2 2 3"}, {.launcher = red});
  const Node pushed = player.BallAt(2, 5);
  const Vec2 rest = pushed->LocalPosition();
  player.Shoot(AimPoint(90));
  // Waits for the ball to move first. Without this the check at the end could pass on a ball that
  // was never pushed.
  player.Await("the push", [&] { return Distance(pushed->LocalPosition(), rest) > 0.1f; }, 1);
  player.AwaitRest();
  // Compared exactly, so that no small drift can add up over many shots.
  EXPECT_EQ(pushed->LocalPosition(), rest);
}

TEST(Goals, TopCellCountsOnceHoweverItsBallLeaves) {
  // A row that holds a bomb, ice, honey and a ball of extra shots; the empty cells count nothing.
  InLevel player({"0 50 15 55 46 13", "0 0 0 0 0 0 0 0 0 0 3"}, {.launcher = red});
  EXPECT_EQ(Goals(), 0);
  player.ShootAtBall(0, 5);
  EXPECT_EQ(Goals(), 5);
  EXPECT_TRUE(GamePlay::IsPlaying());
  player.Until("Box/FrontObjects/Anim/Rat", 3);
}

TEST(Goals, KeysAndWebsCountWhenMatched) {
  // The shot completes a group of three with the two on the right. The odd one at the left end is
  // not matched and must not be counted.
  for (const auto& [mode, row] :
       {std::pair{ModeGame::Key, "26 0 0 0 25 25"}, {ModeGame::SpiderWeb, "30 0 0 0 33 33"}}) {
    InLevel player({"1 1 1 1 1 1 1 1 1 1 3", row}, {.mode = mode, .launcher = red});
    player.ShootAtCell(1, 6);
    EXPECT_EQ(Goals(), 2);
    // The shot ball pays 50 and each of the two keys or webs 1000, which makes 2050.
    EXPECT_EQ(mainscript::score, 50 + 2 * 1000);
  }
}

TEST(Goals, RescuedKittensTakeTheLandingSpotsInTurn) {
  // The three reds carry the whole bottom row, so one shot frees all six kittens.
  InLevel player({"8 1 1 1 1 1 1 1 1 1 1", "0 0 0 0 0 3 3", "8 8 8 8 8 8"},
                 {.mode = ModeGame::Animals, .launcher = red});
  player.ShootAtCell(1, 7);
  EXPECT_EQ(Goals(), 6);
  player.Wait(7);

  std::vector<Vec2> landed;
  for (const Node kitten : Require("PoolingAnimals")->Children()) {
    if (kitten->IsShown()) landed.push_back(kitten->Position());
  }
  ASSERT_EQ(landed.size(), 5u) << "the first has made room for the sixth";
  // The order in which they landed is left open: it is enough that a kitten lies on each spot.
  for (int slot = 0; slot < FindCorner::kSlots; ++slot) {
    const Vec2 spot = FindCorner::Instance->ReturnPositionInLandingZone(slot);
    EXPECT_TRUE(std::ranges::any_of(landed, [spot](Vec2 at) { return Distance(at, spot) < 0.01f; })) << slot;
  }
}

TEST(Goals, FreedCentreWinsEachRoundMode) {
  for (const ModeGame mode : {ModeGame::Rounded, ModeGame::Cage, ModeGame::Chameleon}) {
    // The centre piece has six reds around it, so popping the ring frees it with a single shot.
    const std::string centre = fmt::format("0 0 0 0 3 {} 3", static_cast<int>(CentrePieceOf(mode)));
    InLevel player({"0", "0", "0", "0", "0", "0 0 0 0 3 3", centre, "0 0 0 0 3 3"},
                   {.mode = mode, .launcher = red});
    player.ShootAtBall(7, 5);
    EXPECT_EQ(Goals(), 1);
    EXPECT_EQ(GamePlay::GameStatus(), GameState::Win);
    player.Wait(2.5);
  }
}

TEST(Pools, GrowOnlyWhenAllIsInUse) {
  InLevel player({kRoof});
  _ObjectPooling& pools = *_ObjectPooling::Instance;
  for (const auto& [type, size] :
       {std::pair{ParticleType::ballExplParticle, 20u}, {ParticleType::scoreText, 30u}}) {
    for (int round = 0; round < 2; ++round) {
      // Two more than the pool holds are taken at once, so it must grow, from 20 to 22 or from 30
      // to 32. The second round finds the same size, which shows that the waiting in between gave
      // all of them back.
      for (unsigned i = 0; i < size + 2; ++i) pools.BallExplParticleFunction({}, type);
      EXPECT_EQ(pools.PoolOf(type).checkList.size(), size + 2);
      player.Wait(1.2);
    }
  }
  const Ref<Text> number =
      pools.BallExplParticleFunction({}, ParticleType::scoreText)->FindInChildren<Text>();
  number->SetText(std::string("50"));
  player.Wait(1.1);
  // A number is blank again after its time is up, so the next user of the object does not show the
  // old one.
  EXPECT_EQ(number->Value(), "");
}

}  // namespace
}  // namespace glimtor
