/*
 * Checks what the launcher serves, how its boxes pass balls on and when booster gifts arrive.
 * Shots are fired through InLevel, and the tests then read the loaded ball's tag, the shots left
 * and the boxes of mainscript. Grid::waitForAnim is static and marks a swap in progress, so it can
 * outlive the level that set it.
 */
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using enum BallColor;

const std::vector<std::string> kFiveColours{"1 2 3 4 5"};

TEST(Launcher, ServesThePresetAndGivesExactlyTheLevelsShots) {
  InLevel player(kFiveColours, {.queue = {violet, blue, yellow}, .shots = 3});
  for (int shot = 0; const std::string color : {"violet", "blue", "yellow"}) {
    EXPECT_EQ(player.Loaded()->Tag(), color);
    EXPECT_EQ(player.Shots(), 3 - shot);
    // The shots go to columns 6, 8 and 10 of the top row, right of the five balls, while the count
    // shown before them falls from 3 to 1. The last one leaves balls on the field, so the level is
    // lost.
    player.ShootAtCell(0, 6 + 2 * shot++);
  }
  EXPECT_EQ(GamePlay::GameStatus(), GameState::GameOver);
}

TEST(Launcher, PresetColourThatIsNotOnTheFieldIsReplaced) {
  InLevel player({"3 0 3"}, {.launcher = green});
  // No green ball is on the field, and the only colour there is red, so the replacement can't be
  // another.
  EXPECT_EQ(player.Loaded()->Tag(), "red");
}

TEST(Launcher, ThirdBoxFeedsTheSecondOnlyWithItsBooster) {
  for (const bool boosted : {false, true}) {
    InLevel player(kFiveColours, {.queue = {violet, blue, yellow, red}});
    BoostVariables::ExtraSwitchBallsBoost = boosted;
    player.Wait(0.5);
    const Node third = mainscript::Instance->boxFirst->busy;
    EXPECT_EQ(static_cast<bool>(third), boosted);
    EXPECT_EQ(player.Sees("boxFirst/Stand"), boosted);
    player.ShootAtCell(0, 8);
    // Compares the nodes, not their colours: the very ball that stood in the third box must move
    // up.
    if (boosted) EXPECT_EQ(mainscript::Instance->boxSecond->busy, third);
  }
}

TEST(Launcher, SwapThatWasCutShortDoesNotBlockTheNextLevel) {
  InLevel player(kFiveColours);
  player.Press("Change");
  // The scene is loaded again in the middle of the swap. If the flag stayed set, the new level
  // would not get ready.
  ASSERT_TRUE(Grid::waitForAnim);
  LoadScene(scene::kGame);
  player.Frame();
  player.Ready();
}

TEST(Launcher, EatingBallsOpenAndCloseShotByShot) {
  InLevel player({"35 1 2"}, {.queue = {blue, green, blue}});
  const Node eater = player.BallAt(0, 0);
  EXPECT_EQ(eater->Tag(), "red");
  player.ShootAtCell(0, 6);
  // The tag shows the state, and a shot flips it: the first to the eating one, the next back to
  // the plain colour.
  EXPECT_EQ(eater->Tag(), "eatBallRed");
  player.ShootAtCell(0, 8);
  EXPECT_EQ(eater->Tag(), "red");
}

TEST(Launcher, BoosterGiftsComeOnce) {
  for (const auto& [level, stock] : {std::pair{5, key::kColorBallBoost}, {15, key::kFireBallBoost}}) {
    Player player;
    player.HasWonLevels(level - 1);
    // The second visit must leave the stock at 3, as a repeated gift would add to it.
    for (int visit = 0; visit < 2; ++visit) {
      player.Relaunch(scene::kGame);
      player.Await("play", [] { return GamePlay::IsPlaying() || CanPress("Close"); });
      player.Await("the swap control", [&] {
        // Popups can stand between the start and the swap control, so the wait closes them as they
        // come.
        if (CanPress("Close")) player.Tap("Close");
        return player.Sees("Main Camera/Change");
      });
      player.Wait(1);
      EXPECT_EQ(Prefs().GetInt(stock), 3) << level;
    }
  }
}

// Its end sets the level going again, but not one that has been won or lost meanwhile.
TEST(Launcher, BoosterGiftEndsInPlayAlsoBehindTheQuitQuestion) {
  Player player;
  // Four wins make level 5 the next one, whose gift is the colour ball.
  player.HasWonLevels(4);
  player.Start(scene::kGame);
  player.Press("PreTutorial/Close");
  player.Until("Lesson");
  player.Escape();
  // The gift stops being due before its show is over, which leaves time to open the quit question.
  // The 3.5 seconds then outlast the rest of the show.
  player.Await("the gift", [] { return !Grid::IsBoosterGiftDue(BoostType::ColorBallBoost); });
  player.Escape();
  ASSERT_TRUE(player.Sees("Quit"));
  ASSERT_EQ(GamePlay::GameStatus(), GameState::Pause);
  player.Wait(3.5);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
}

}  // namespace
}  // namespace glimtor
