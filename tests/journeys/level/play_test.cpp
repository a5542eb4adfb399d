// Score, swap, camera, pots and company, in the middle of a level.

#include <array>
#include <cstdlib>

#include "drive/screen.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/level/background.h"
#include "game/level/boost_variables.h"
#include "game/level/insects.h"
#include "game/level/smooth_move.h"
#include "journeys/level/levels.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

// No two neighbours are alike, and the 25 at the end is the goal piece of a Key level.
const std::vector<std::string> kKeyWall{"1 2 3 4 5 1 2 3 4 5 25"};

float BarFill() { return Resolve("ProgressBar")->Get<Slider>()->Value(); }

// Makes a red ball apart from the wall and lets it fall at once. The Ref turns empty when the ball
// is destroyed, which a test can wait for.
Ref<ball> DropBallFrom(Vec2 position) {
  const Ref<ball> dropped = creatorBall::Instance->createBall(position, BallColor::red)->Get<ball>();
  dropped->StartFall();
  return dropped;
}

/// The bottom of the booster bar's wood, shadow included, in world units.
float LowestWood() {
  // Starts at the largest float so that the first part found replaces it. If no Plank or Edge is
  // there, that huge value comes back and fails the checks that the wood reaches down to -7.
  float lowest = std::numeric_limits<float>::max();
  for (const Node& part : Resolve("bar_bottom")->Children()) {
    if (part->Name() == "Plank" || part->Name() == "Edge")
      lowest = std::min(lowest, Rect::Around(part->Position(), part->Size() * part->Scale()).min.y);
  }
  return lowest;
}

/// Of the screen below the booster bar, away from the borders at the sides, the share of pixels that
/// stand out from their row: a plain gradient has next to none, ground with things on it has some.
double ShareStandingOut(const Bitmap& picture, int top) {
  constexpr int kSide = 40;
  constexpr int kContrast = 36;
  long standing = 0;
  long seen = 0;
  // Takes one of the four 8-bit channels, the lowest byte first. The result is signed, so that a
  // difference from the mean may be negative before labs.
  const auto channel = [](Pixel pixel, int c) { return static_cast<long>((pixel >> (8 * c)) & 0xFF); };
  for (int y = top; y < picture.height; ++y) {
    // The mean is taken row by row because a gradient from top to bottom changes between rows but
    // hardly within one, so its pixels stay close to their own row's mean.
    std::array<long, 4> sums{};
    for (int x = kSide; x < picture.width - kSide; ++x) {
      for (int c = 0; c < 4; ++c) sums[c] += channel(picture.At(x, y), c);
    }
    const long count = picture.width - 2 * kSide;
    for (int x = kSide; x < picture.width - kSide; ++x) {
      long distance = 0;
      // The distances of the four channels are added up: 10 off in three of them makes 30 and does
      // not count, 13 off in three makes 39 and does.
      for (int c = 0; c < 4; ++c) distance += std::labs(channel(picture.At(x, y), c) - sums[c] / count);
      standing += distance > kContrast;
      ++seen;
    }
  }
  // Nothing is seen when top lies at or below the picture's end or the picture is no wider than
  // both borders; the share is then 0 instead of a division by zero.
  return seen == 0 ? 0 : static_cast<double>(standing) / static_cast<double>(seen);
}

TEST(Score, AComboMultipliesFromItsThirdStep) {
  InLevel player(kOneShotWall);
  // From 3 on, the combo itself is the factor: 50 points become 150 at 3 and 200 at 4, but stay 50
  // at 2. The score goes back to 0 before each case, so that the sums do not mix.
  for (const auto& [combo, points] : {std::pair{0, 50}, {2, 50}, {3, 150}, {4, 200}}) {
    mainscript::score = 0;
    mainscript::Instance->SetComboCount(combo);
    mainscript::Instance->CalculateScore(50, {});
    player.Frame();
    EXPECT_EQ(*mainscript::score, points);
    EXPECT_EQ(player.Sees("ComboObject"), combo >= 3);
    // The label counts up to the score, so it is read after it has had time to arrive.
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("Canvas/Scores/Score"), std::to_string(points));
  }
  EXPECT_EQ(player.Reads("ComboObject/Image/Text"), "COMBO X4");
}

TEST(Score, TheLabelCountsUpWhileTheScoreAndTheBarAreExactAtOnce) {
  InLevel player(kOneShotWall, {.stars = "3000/6000/9000"});
  const auto shown = [&player] { return std::stoi(player.Reads("Canvas/Scores/Score")); };
  mainscript::Instance->PopupScore(1000, {});
  player.Frame();
  EXPECT_EQ(*mainscript::score, 1000);
  // The first star's third of the bar stands for 3000 points, so 1000 points fill 1000 / (3 *
  // 3000) of it.
  EXPECT_NEAR(BarFill(), 1000.f / 9000, 1e-4);
  const int early = shown();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1000);

  player.Wait(0.1);
  const int halfway = shown();
  EXPECT_GT(halfway, early);
  // The second gain has to come while the label is still on its way to 1000, which is the case
  // that the following frames look at.
  mainscript::Instance->PopupScore(1000, {});
  EXPECT_EQ(*mainscript::score, 2000);
  EXPECT_NEAR(BarFill(), 2000.f / 9000, 1e-4);
  // The new gain goes on from the number on show, never back and never straight to the end.
  int last = halfway;
  player.Frame();
  EXPECT_LT(shown(), 2000);
  // Read frame by frame, because a short step back would not show in a single reading at the end.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_GE(shown(), last);
    last = shown();
    player.Frame();
  }
  EXPECT_EQ(shown(), 2000);
}

TEST(Score, TheBarGivesEachStarAThird) {
  InLevel player(kOneShotWall, {.stars = "1000/2000/3000"});
  const auto gain = [](int times, int points) {
    while (times-- > 0) mainscript::Instance->PopupScore(points, {});
  };
  gain(3, 100);
  EXPECT_NEAR(BarFill(), 0.1f, 1e-4);
  gain(16, 100);
  // The sum is 300 + 1600 = 1900 before this gain, so the 200 steps across the second threshold to
  // 2100 instead of landing on it.
  gain(1, 200);
  // The second marker stands at 0.66. The 100 points beyond 2000 are a tenth of the way to the
  // third star, and so a tenth of a third of the bar: 100 / 3000.
  EXPECT_NEAR(BarFill(), 0.66f + 100.f / 3000, 1e-4);
  player.Wait(0.1);
  EXPECT_EQ(mainscript::Instance->stars, 2);
  EXPECT_EQ(Prefs().GetInt(key::kLevelStars), 2);
}

TEST(Score, TheBarIsAtTheFirstMarkerWhenTheFirstStarLights) {
  struct Case {
    std::vector<int> gains;
    float fill;
  };
  // The first marker stands at 0.33, and the next third stands for the 2000 points from 500 to
  // 2500. A sum of 600 is 100 past the marker and adds 100 / (3 * 2000); a sum of 1200 is 700 past
  // it and adds 700 / 6000.
  for (const Case& test : {Case{{300, 300}, 0.33f + 100.f / 6000}, Case{{200, 1000}, 0.33f + 700.f / 6000}}) {
    InLevel player(kOneShotWall, {.stars = "500/2500/3000"});
    for (const int gain : test.gains) mainscript::Instance->PopupScore(gain, {});
    player.Frame();
    EXPECT_EQ(mainscript::Instance->stars, 1);
    EXPECT_NEAR(BarFill(), test.fill, 1e-4);
  }
}

TEST(Score, EqualThresholdsFillTheBarAndGiveAllTheirStars) {
  // The ways from star to star are 500 - 500 = 0 points long, so a share of them cannot be had by
  // division.
  InLevel player(kOneShotWall, {.stars = "500/500/500"});
  mainscript::Instance->PopupScore(500, {});
  player.Frame();
  EXPECT_EQ(BarFill(), 1);
  EXPECT_EQ(mainscript::Instance->stars, 3);
}

// The tags of the waiting balls, from the launcher backwards. Empty boxes are left out, so the
// length tells how many balls wait.
std::vector<std::string> Queue() {
  std::vector<std::string> tags;
  const mainscript& level = *mainscript::Instance;
  for (const Ref<Grid> box : {level.boxCatapult, level.boxSecond, level.boxFirst}) {
    if (box->busy) tags.push_back(box->busy->Tag());
  }
  return tags;
}

TEST(Swap, ExchangesTwoBallsOrTurnsThreeAndCostsNothing) {
  InLevel player(kKeyWall,
                 {.mode = ModeGame::Key, .queue = {BallColor::red, BallColor::blue, BallColor::green}});
  player.Press("Main Camera/Change");
  player.Ready();
  EXPECT_THAT(Queue(), ElementsAre("blue", "red"));

  // With the boost a third ball joins, and the swap turns the row by one: blue, red, green becomes
  // red, green, blue, the ball in the launcher going to the end.
  BoostVariables::ExtraSwitchBallsBoost = true;
  player.Wait(0.1);
  player.Press("Main Camera/Change");
  player.Ready();
  EXPECT_THAT(Queue(), ElementsAre("red", "green", "blue"));
  EXPECT_EQ(player.Shots(), 20);
}

TEST(Swap, IsRefusedWithoutANextBall) {
  InLevel player(kOneShotWall);
  // With the second box emptied there is nothing to exchange. A swap that began all the same would
  // raise waitForAnim and keep the level from being ready.
  mainscript::Instance->boxSecond->busy = {};
  mainscript::Instance->ChangeBoost();
  EXPECT_FALSE(*Grid::waitForAnim);
  EXPECT_TRUE(IsLevelReady());
}

TEST(LauncherColors, AColorThatLeftTheFieldLeavesTheLauncher) {
  InLevel player({"4 4 0 0 0 0 0 0 0 0 26"}, {.mode = ModeGame::Key, .launcher = BallColor::violet});
  // The violet shot takes both 4s off the field. The list of colors has to shrink with them, and
  // the ball loaded next has to come from what is left.
  player.ShootAtBall(0, 1);
  EXPECT_THAT(*mainscript::colorsDict, ElementsAre(BallColor::blue));
  EXPECT_EQ(player.Loaded()->Tag(), "blue");
}

TEST(LevelCamera, FollowsUpLingersAndComesBackExactly) {
  for (const bool smooth : {false, true}) {
    InLevel player(kOneShotWall);
    const Ref<mainscript> level = mainscript::Instance;
    level->isMovingSmooth = smooth;
    level->StartCameraMovement(level->topScreenDistanceToCenter + 3);
    player.Await("the top", [=] { return level->Self()->Position().y > 4.9f; });
    level->StartCameraTimer(4);
    // The later, shorter timer must not cut the longer one short: after 3.5 seconds the camera is
    // still expected at the top, near 5.
    level->StartCameraTimer(1);
    player.Wait(3.5);
    EXPECT_NEAR(level->Self()->Position().y, 5, 0.06f);
    player.Ready();
    // Compared exactly, because a small rest left by each trip would add up over a level.
    EXPECT_EQ(level->Self()->Position(), Vec2{});
    EXPECT_EQ(player.Loaded()->Opacity(), 1);
  }
}

TEST(LevelScreen, IsFilledByTheSceneBelowTheBoosterBarNotByWood) {
  // The wood reaches the bottom of the screen that the level is laid out for, half-height 7, and no
  // further: what a taller screen shows below it is the level's scene, which is drawn down to 8.75.
  const std::pair<Vec2, float> screens[]{{{720, 1280}, -7}, {{720, 1600}, -8.67f}, {{1080, 1350}, -7}};
  // 720 x 1600 is taller in shape than the layout, so its view ends below -7. 1080 x 1350 is
  // squatter and still shows the full half-height of 7.
  for (const auto& [size, bottom] : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    InLevel player(kOneShotWall, {.phone = {.size = size}});
    EXPECT_NEAR(Camera::Main()->View().min.y, bottom, 0.01f);
    EXPECT_LE(LowestWood(), -7);
    EXPECT_GT(LowestWood(), -7.6f);
  }
}

TEST(LevelScreen, ShowsTheSceneGroundWithThingsOnItBelowTheBoosterBar) {
  // Every picture, the reward games' too, goes on below the main view with ground that holds things of
  // its world, not with an empty band of its gradient.
  InLevel player(kOneShotWall, {.phone = {.size = {720, 1600}}});
  const Ref<Background> background = Background::Instance;
  ASSERT_TRUE(background);
  // A copy, so that the reward pictures can be added without changing the background's own list.
  std::vector<Background::Picture> pictures = background->pictures;
  pictures.insert(pictures.end(), background->rewardPictures.begin(), background->rewardPictures.end());
  // The cast cuts the fraction off, and the 1 leads to the first row that lies wholly below the
  // wood.
  const int top = static_cast<int>(PixelOf({0, LowestWood()}).y) + 1;
  // Makes sure that there is a strip worth measuring, since a few rows would say little about the
  // ground.
  EXPECT_GT(1600 - top, 100);
  for (const Background::Picture& picture : pictures) {
    SCOPED_TRACE(picture.sprite);
    background->Self()->Get<SpriteRenderer>()->SetSprite(picture.sprite);
    // The new sprite has to pass through a frame and be prepared before the picture is read, or
    // the one before it would be measured.
    player.Frame();
    PrepareToDraw();
    EXPECT_GT(ShareStandingOut(Renderer().Picture(), top), 0.04);
  }
}

TEST(Pots, PayOnceForEveryBallButAGoalItem) {
  InLevel player(kOneShotWall);
  // Fifteen balls, half a unit apart from -3.5 to 3.5, spread over the width of the pots. The
  // sixteenth is a goal item and must add nothing to the 15 payments.
  for (int i = -7; i <= 7; ++i) DropBallFrom({0.5f * static_cast<float>(i), 0});
  DropBallFrom({0, 1})->isTarget = true;
  player.Wait(4);
  EXPECT_EQ(*mainscript::score, 15 * mainscript::Instance->fallingBallScore);
}

TEST(Company, TheRightHandPlaceGoesToTheBoxAHeroOrTheBees) {
  {
    InLevel player(kOneShotWall);
    EXPECT_TRUE(player.Sees("Box/BoxFront"));
    EXPECT_FALSE(player.Sees("hero1"));
  }
  // The stored number counts from zero, so 3 brings hero4. The block above has ended its own level
  // before this one begins.
  InLevel player(kKeyWall, {.mode = ModeGame::Key, .prepare = [] { Prefs().SetInt("Character", 3); }});
  EXPECT_FALSE(player.Sees("Box/BoxFront"));
  EXPECT_TRUE(player.Sees("hero4"));
  EXPECT_FALSE(player.Sees("hero1"));
}

TEST(Company, CombosCallBeesThatPayForFallingBallsAndStayOutOfTheShotsWay) {
  InLevel player(kKeyWall, {.mode = ModeGame::Key, .number = 61});
  for (const int combo : {3, 4, 5}) mainscript::Instance->SetComboCount(combo);
  player.Frame();
  EXPECT_TRUE(player.Sees("Butterfly(Clone)"));
  player.Wait(3);
  EXPECT_FALSE(player.Sees("Butterfly(Clone)"));

  const auto bees = Require("Spiders")->AllInChildren<Bug>();
  ASSERT_EQ(bees.size(), 2u);
  for (const Ref<Bug> bee : bees) {
    // The upper edge of the bee's collider has to stay below the lower edge of the loaded ball.
    const float top = bee->Self()->Position().y + bee->Self()->Get<CircleCollider>()->Radius();
    EXPECT_LT(top, player.Loaded()->Position().y - ball::kRadius);
  }
  const Ref<ball> dropped = DropBallFrom(bees[0]->Self()->Position() + Vec2{0, 0.6f});
  // A slight push sideways keeps the ball from coming to rest on top of the round bee.
  dropped->Self()->Get<RigidBody>()->velocity = {0.1f, 0};
  player.Await("the pot", [=] { return !dropped; });
  EXPECT_GE(*mainscript::score, mainscript::Instance->fallingBallScore + 25);
}

TEST(Company, TheQueenDropsABallAtEveryStrikeAndTheRainEnds) {
  InLevel player(kKeyWall, {.mode = ModeGame::Key, .number = 61});
  for (const int combo : {5, 6}) mainscript::Instance->SetComboCount(combo);
  player.Wait(3);
  const auto queens = Require("Spiders")->AllInChildren<Bug>();
  ASSERT_EQ(queens.size(), 2u);
  constexpr int kBalls = 10;
  for (int i = 0; i < kBalls; ++i) {
    // The balls take turns between the two queens, five for each.
    const Ref<ball> dropped = DropBallFrom(queens[i % 2]->Self()->Position() + Vec2{0, 0.6f});
    dropped->Self()->Get<RigidBody>()->velocity = {0.1f, 0};
  }
  const auto falling = [] { return std::ssize(AllWithTag("Ball")); };
  // More balls than were dropped can be there only if the queens have added some. The wait
  // afterwards shows that the added ones do not call up new ones without end.
  player.Await("the queens' balls", [&] { return falling() > kBalls; }, 1);
  player.Await("the last ball", [&] { return falling() == 0; }, 12);
}

TEST(Company, LumoAimsPanicsGrievesAndTakesHeart) {
  InLevel player(kKeyWall, {.mode = ModeGame::Key, .shots = 6});
  const Ref<Animator> lumo = Require("Companions")->FindInChildren<Animator>();
  const auto awaitClip = [&](std::string_view clip) {
    player.Await(clip, [=] { return lumo->ClipName() == clip; }, 5);
  };
  player.Touch(TouchPhase::kDown, {360, 400});
  awaitClip("aim");
  // The shots go down while the finger still aims, and the panic is awaited once it is lifted.
  LevelData::SetLimitAmount(5);
  player.Touch(TouchPhase::kUp, {360, 400});
  awaitClip("panicIdle");
  LevelData::SetLimitAmount(0);
  awaitClip("sad");
  LevelData::SetLimitAmount(9);
  awaitClip("idle");
}

TEST(Arcade, DropsTheWallByARowEveryTenSeconds) {
  InLevel player({"1 2 25", "4 5"}, {.mode = ModeGame::Key});
  mainscript::Instance->arcadeMode = true;
  player.Wait(9);
  // 21 characters are eleven one-digit cells with ten blanks between them, a whole row above the
  // two given ones. Nine seconds lie before the next drop and eleven after it, when a fourth row
  // is there.
  EXPECT_THAT(player.Field(), ElementsAre(testing::SizeIs(21), "1 2 25", "4 5"));
  player.Wait(2);
  EXPECT_THAT(player.Field(), testing::SizeIs(4));
}

TEST(GoalPlate, DescribesTheGoalAndLeadsToTheHelpAndBack) {
  InLevel player(kKeyWall, {.mode = ModeGame::Key});
  player.Press("Target/Describe");
  player.Press("Target/Note/Help");
  player.Until("Canvas/Tutorial");
  player.Escape();
  player.Ready();
}

TEST(Movers, ThePlusOneBringsExactlyOneShot) {
  InLevel player(kOneShotWall);
  const Ref<SmoothMove3> mover = CreateObject("PlusOne")->Add<SmoothMove3>();
  mover->Run(mover->StartMove());
  // Long enough for the mover to arrive and for a second shot to show, should it bring one; the
  // level starts with 20.
  player.Wait(4);
  EXPECT_EQ(player.Reads("Moves"), "21");
}

}  // namespace
}  // namespace glimtor
