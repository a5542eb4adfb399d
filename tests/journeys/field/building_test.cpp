/*
 * Brings levels into play from rows of cell codes and checks the field they make, what carries
 * over to the next level and where the wall comes to rest. InLevel takes the rows and options and
 * gets the level ready, after which the tests read the field, ball positions and game state.
 * Reload swaps in another text and loads the scene again within the same process, so the static
 * LevelData of the level before is still there. The Slide tests use mostly tall walls and measure
 * the lowest ball or the top border once the movement is over.
 */
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/field_geometry.h"
#include "game/field/grid.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

// Tolerance in world units for positions that are the end of a movement or a sum of floats.
constexpr float kClose = 0.01f;

// Columns 4 to 6 hold codes 1, 2 and 3 in every row, so the wall hangs from the ceiling without
// gaps and its height depends on the row count alone.
std::vector<std::string> Column(int rows) { return std::vector<std::string>(rows, "0 0 0 0 1 2 3"); }

// Nothing is reset between the two levels, which the tests of carried-over keywords depend on.
// Callers look at the field and LevelData right after the two frames, without waiting for the
// level to be ready for play.
void Reload(InLevel& player, std::string_view text) {
  player.Overlay("Levels/60", text);
  LoadScene(scene::kGame);
  player.Frame();
  player.Frame();
}

TEST(Building, WallHangsCentredFromTheCeilingWithItsTopRowAsGoals) {
  InLevel player({"1 2 3 4 5 1 2 3 4 5 1", "16 15 12 13 14 11 50 55 0 0 43"});
  EXPECT_THAT(player.Field(), ElementsAre("1 2 3 4 5 1 2 3 4 5 1", "16 15 12 13 14 11 50 55 0 0 43"));
  EXPECT_NEAR(player.BallAt(0, 0)->Position().y, 5, kClose);
  // Row 1 lies half a cell to the right of row 0, so the wall's outermost balls are the first of
  // row 0 and the last of row 1. Centred means that these two mirror each other about x = 0.
  EXPECT_NEAR(player.BallAt(0, 0)->Position().x, -player.BallAt(1, 10)->Position().x, kClose);
  EXPECT_TRUE(player.BallAt(0, 3)->Get<ball>()->isTarget);
  EXPECT_FALSE(player.BallAt(1, 3)->Get<ball>()->isTarget);
  // The grid goes on below the balls: this level has two rows, yet row 10 has its square.
  EXPECT_EQ(creatorBall::Instance->GetSquare(10, 5)->Name(), "box(Clone)116");
}

TEST(Building, GoalItemsAreCountedInTheirModes) {
  InLevel player({"1 8 9 25 30 2", "0 0 19"}, {.mode = ModeGame::Animals});
  // The field has seven items, and the total of 5 matches the codes 8, 9, 25, 30 and 19, without
  // the balls 1 and 2. A ball in the top row is no goal in this mode, unlike in the test above.
  EXPECT_EQ(mainscript::Instance->TotalTargets, 5);
  EXPECT_FALSE(player.BallAt(0, 0)->Get<ball>()->isTarget);
}

TEST(Building, RandomCellsAndAColourlessMapDrawFromTheColourLimit) {
  InLevel player({"6 6 6 6 6 6 6 6 6 6 6", "56"});
  for (int col = 0; col < hex::kColumns; ++col)
    EXPECT_TRUE(IsPlainColor(*BallColorNamed(player.BallAt(0, col)->Tag())));
  EXPECT_EQ(player.BallAt(1, 0)->Tag(), "56");

  // Neither item of this map brings a colour of its own, so the set has to come from the limit,
  // and 9 yields every plain colour.
  Reload(player, "COLOR LIMIT 9\n16 16");
  EXPECT_THAT(*LevelData::colorsDict, testing::UnorderedElementsAreArray(kPlainColors));
}

TEST(Building, LowerCellsDrawInFrontAlsoFarBelowTheScreen) {
  InLevel player({"1 2"});
  const Node held = player.BallAt(0, 0);
  const Node cell = creatorBall::Instance->GetSquare(0, 0);
  int above = 0;
  // The same ball goes into the same cell at ever lower heights, so only y can change its order.
  // The order may stay equal but must not fall, and as the comparison starts from 0, a negative
  // order fails too.
  for (const float y : {5.f, -5.f, -10.f, -30.f}) {
    cell->SetPosition({0, y});
    cell->Get<Grid>()->SetBusy(held);
    const int order = held->EffectiveSorting().order;
    EXPECT_GE(order, above) << y;
    above = order;
  }
}

TEST(Building, NextLevelKeepsOmittedKeywordsButNoBalls) {
  InLevel player(Column(30), {.mode = ModeGame::ClearAll, .stars = "7/8/9"});
  // The new text names neither mode nor stars, so ClearAll and the 9 of 7/8/9 must survive the
  // load, while the thirty rows of balls must not.
  Reload(player, "25 1 2");
  EXPECT_THAT(player.Field(), ElementsAre("25 1 2"));
  EXPECT_EQ(*LevelData::mode, ModeGame::ClearAll);
  EXPECT_EQ(*LevelData::star3, 9);
}

// What a file names before the line that can't be read holds for the levels after it, as if it had been read.
TEST(Building, UnreadableLevelKeepsTheKeywordsReadBeforeItsFault) {
  InLevel player(Column(3), {.stars = "7/8/9"});
  Reload(player, "MODE 2\nLIMIT 0/12\nSTARS 4/5/6\n1 x");
  EXPECT_FALSE(creatorBall::Instance->IsBuilt());
  player.AwaitScene(scene::kMap);
  // This text has only a row, so Animals, 4 and 12 can come only from the MODE 2, STARS 4/5/6 and
  // LIMIT 0/12 of the broken level, not from the 7/8/9 of the first.
  Reload(player, "1 2 3");
  ASSERT_TRUE(creatorBall::Instance->IsBuilt());
  EXPECT_EQ(*LevelData::mode, ModeGame::Animals);
  EXPECT_EQ(*LevelData::star1, 4);
  EXPECT_EQ(player.Shots(), 12);
}

TEST(Building, UnreadableLevelGivesTheLifeBackAndReturnsToTheMap) {
  // Three ways to fail: a size of 9/70, a cell code that is no number, and, for the empty string,
  // a level number of 9999 instead of a text.
  for (const std::string text : {"MODE 0\nSIZE 9/70\n1 2", "MODE 0\n1 x", ""}) {
    Player player;
    player.HasWonLevels(59);
    Prefs().SetInt(key::kLifes, 3);
    text.empty() ? Prefs().SetInt(key::kOpenLevel, 9999) : player.Overlay("Levels/60", text);
    player.Start(scene::kGame);
    player.AwaitScene(scene::kMap);
    // The game scene is started directly with 3 lives, so the one handed back shows as 3 + 1 = 4.
    EXPECT_EQ(player.Lives(), 4) << text;
    EXPECT_TRUE(player.Sees("System/Toast")) << text;
  }
}

TEST(Slide, TallWallRisesUntilItsLowestBallRests) {
  // On its way, row 25 lies at y -9.5 and row 26 just below -10.
  InLevel player(Column(30));
  // Rows lie 0.58 apart, so under the ceiling row 29 would be at 5 - 29 * 0.58 = -11.82. The wall
  // has to rise by about 12 to bring it to 0.2, and the top border must go up with it, keeping its
  // 0.33 above row 0.
  EXPECT_NEAR(player.BallAt(29, 5)->Position().y, 0.2f, kClose);
  EXPECT_NEAR(Require("TopBorder")->Position().y, player.BallAt(0, 5)->Position().y + 0.33f, kClose);
}

TEST(Slide, HeldFingerHurriesTheFirstSlide) {
  const auto secondsUntilPreTutorial = [](bool hold) {
    InLevel player({"1"});
    // The tall wall comes in by Reload and not through InLevel, so that the clock starts two
    // frames after the load, with the slide still ahead.
    Reload(player, InLevel::LevelText(Column(30)));
    const double start = Clock().Now();
    if (hold) player.Touch(TouchPhase::kDown, {360, 500});
    player.Await("the slide", [] { return GamePlay::GameStatus() == GameState::PreTutorial; });
    return Clock().Now() - start;
  };
  EXPECT_NEAR(secondsUntilPreTutorial(false), 2.6, 0.1);
  EXPECT_NEAR(secondsUntilPreTutorial(true), 1.6, 0.1);
}

TEST(Slide, WallComesDownNoFurtherThanItsCeiling) {
  // Three rows of one colour hang above twelve of red, so a red shot at row 14 clears all but the
  // top three. Bringing the lowest ball of those down to the usual height would pull the border
  // under the ceiling, and the wall must stop before that.
  std::vector<std::string> rows(3, "0 0 0 0 0 2");
  rows.insert(rows.end(), 12, "0 0 0 0 0 3");
  InLevel player(rows, {.launcher = BallColor::red});
  player.ShootAtBall(14, 5);
  ASSERT_EQ(player.Field().size(), 3);
  EXPECT_THAT(Require("TopBorder")->Position().y,
              testing::AllOf(testing::Ge(field::kCeiling - kClose), testing::Le(5.5f)));
}

// On an empty field this gives the largest float, so a comparison with a resting height fails
// instead of passing by chance.
float LowestBall() {
  float lowest = std::numeric_limits<float>::max();
  for (const auto& [cell, object] : FieldBalls()) lowest = std::min(lowest, object->Position().y);
  return lowest;
}

TEST(Slide, WallComesToRestOnceASpecialHasEmptiedItsBottom) {
  struct Case {
    std::string_view name;
    std::string bottom;
    int col;
    bool colourBall = false;
  };
  // Each clears the bottom of a tall wall, itself included. The colour ball stops one row below the wall,
  // low enough to lift it, and blasts the rows above.
  const std::vector<Case> cases{
      {"light", "0 0 0 0 1 13 3", 5},
      {"rline", "0 0 0 0 43 2 3", 4},
      {"lline", "0 0 0 0 1 2 42", 6},
      {"Bomb", "0 0 0 0 1 50 3", 5},
      {"colour ball", "0 0 0 0 1 2 3", 5, true},
  };
  for (const Case& shot : cases) {
    SCOPED_TRACE(shot.name);
    // With 29 plain rows above it, the special's row is row 29, the one that the shot is aimed at.
    std::vector<std::string> rows = Column(29);
    rows.push_back(shot.bottom);
    InLevel player(rows, {.launcher = BallColor::violet});
    if (shot.colourBall) {
      Prefs().SetInt(key::kColorBallBoost, 1);
      player.Loaded()->Get<ball>()->SetBoost(BoostType::ColorBallBoost);
    }
    player.ShootAtBall(29, shot.col);
    // If the bottom were still there, the wall would not have to move and the height below would
    // prove nothing.
    ASSERT_FALSE(player.BallAt(29, shot.col));
    player.Wait(2);
    EXPECT_NEAR(LowestBall(), 0.2f, kClose);
  }
}

TEST(Slide, CountsTheBallsThatTheTopBorderLetsCount) {
  struct Case {
    std::string_view name;
    int rows;
    /// Where the field is let down to before the shot, its top border then below 5.
    std::optional<float> lowered;
    float lowest;
    bool rowAdded;
  };
  // A wall at the ceiling counts every ball, and only one at -1.3 or lower adds a row; a wall whose top
  // border has come down to 5 counts only the balls below -0.3, and goes back up to its ceiling at least.
  const std::vector<Case> cases{
      {"lowest at -0.8", 11, {}, 0.2f, false},
      {"lowest at -1.38", 12, {}, 0.2f, true},
      {"border low, lowest at 0", 9, 0.0f, 0.0f, false},
      {"border low, lowest at -0.5", 9, -0.5f, 0.36f, true},
  };
  for (const Case& level : cases) {
    SCOPED_TRACE(level.name);
    InLevel player(Column(level.rows), {.launcher = BallColor::violet});
    if (level.lowered) {
      const Node meshes = Require("-Meshes");
      // Moving this node moves the balls and the border together. For -0.5 the shift is -0.5 -
      // 0.36 = -0.86, which takes the border from 5.33 to 4.47. For 0 it ends at 4.97, only just
      // under the 5 that the case needs.
      meshes->SetPosition(meshes->Position() + Vec2{0, *level.lowered - LowestBall()});
      ASSERT_LE(Require("TopBorder")->Position().y, 5.0f);
    }
    player.ShootAtCell(level.rows - 1, 3);
    player.Wait(2);
    EXPECT_NEAR(LowestBall(), level.lowest, kClose);
    EXPECT_EQ(creatorBall::Instance->lastRow > creatorBall::rows, level.rowAdded);
    EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
  }
}

TEST(Slide, ItsEndSetsPlayingAlsoAfterAPause) {
  InLevel player({"1 2"});
  // The slide is still under way when Escape pauses the level. It runs on during the pause, and
  // its end overwrites Pause with Playing.
  creatorBall::Instance->MoveLevelDown();
  player.Escape();
  ASSERT_EQ(GamePlay::GameStatus(), GameState::Pause);
  player.Wait(2);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
}

}  // namespace
}  // namespace glimtor
