// What a window without a graphics card holds, each frame sent only where it changed, against the frame
// drawn whole, through the screens a player passes.

#include "game/common/ball_color.h"
#include "game/common/common.h"
#include "game/common/reward_game_levels.h"
#include "game/level/game_play.h"
#include "support/in_level.h"
#include "support/player.h"
#include "support/window_of_frames.h"

namespace glimtor {
namespace {

TEST(WindowPicture, HoldsEachFrameDrawnWholeFromTheStartScreenThroughTheMapsPopupsToAPlayedLevel) {
  Player player;
  player.HasWonLevels(59);
  // Attached before the start, so that the frames of the opening are compared as well.
  WindowOfFrames window(player);
  player.Start();
  player.Wait(1.5);
  player.Press("PlayMain");
  player.AwaitScene("map");
  player.Until("MenuPlay");
  player.Wait(1.5);
  player.Press("MenuPlay/Image/Next");
  player.AwaitScene(scene::kGame);
  player.Ready();
  for (int shot = 0; shot < 3; ++shot) {
    player.Shoot({0, 2});
    player.Wait(1);
  }
  player.Escape();
  player.Wait(1);
  // The last check keeps this average under half a frame. A frame has 720 x 1280 = 921600 pixels,
  // so the limit is 460800. That check widens the frame count before it multiplies, because the
  // product would overflow an int from 2331 frames on.
  RecordProperty("pixels sent a frame", static_cast<int>(window.sent / window.frames));
  // No stale frame means little if hardly any were compared, so a minimum is asked for first.
  EXPECT_GT(window.frames, 400);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
  // Most of each frame stands still.
  EXPECT_LT(window.sent, std::int64_t{window.frames} * 720 * 1280 / 2);
}

TEST(WindowPicture, HoldsEachFrameDrawnWholeThroughTheMapsShopsSettingsAndTheRewardMap) {
  Player player;
  player.HasWonLevels(kRewardGameLevels.front());
  // With lives missing, the shop behind AddLife has something to sell.
  Prefs().SetInt(key::kLifes, 2);
  WindowOfFrames window(player);
  player.Start("map");
  player.Until("MenuPlay");
  player.Wait(1);
  player.Press("MenuPlay/Image/Close");
  player.Press("Canvas/Lifes/AddLife");
  player.Wait(1);
  player.Escape();
  player.Wait(.5);
  player.Press("Canvas/Gems/AddGems");
  player.Wait(1);
  player.Escape();
  player.Wait(.5);
  player.Press("Canvas/Settings");
  player.Wait(1);
  player.Press("MenuSettings/Image/Close");
  // One touch down and 19 moves take the finger from y 400 to 875 in steps of 25, and the release
  // at 900 completes the drag.
  for (int step = 0; step < 20; ++step)
    player.Touch(step == 0 ? TouchPhase::kDown : TouchPhase::kMove, {360, 400.f + step * 25});
  player.Touch(TouchPhase::kUp, {360, 900});
  player.Wait(1);
  player.Press("Canvas/RewardGame");
  player.Wait(1);
  player.Press("RewardPopup/Image/Play");
  player.AwaitScene(scene::kRewardMap);
  player.Wait(2);
  player.Escape();
  player.Wait(1);
  EXPECT_GT(window.frames, 400);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
}

TEST(WindowPicture, HoldsEachFrameDrawnWholeThroughBlastsAndLightningToTheEndOfALevel) {
  using enum BallColor;
  // A row is eleven cells of the same value. The last of the six rows puts light at index 5 and
  // Bomb at index 9, counted from 0.
  const std::string full = "2 2 2 2 2 2 2 2 2 2 2";
  InLevel player({"8 2 2 2 2 2 2 2 2 2 3", full, full, full, full,
                  fmt::format("2 2 2 2 2 {} 2 2 2 {} 2", static_cast<int>(light), static_cast<int>(Bomb))},
                 {.mode = ModeGame::Animals, .launcher = red, .shots = 4});
  WindowOfFrames window(player);
  player.ShootAtCell(6, 6);
  player.Wait(1);
  // Up to three more of the four shots, at 70, 85 and 100. The status is asked before each, since
  // an earlier shot may have ended play.
  for (int shot = 0; shot < 3 && GamePlay::GameStatus() == GameState::Playing; ++shot)
    player.ShootAtAngle(70.f + shot * 15);
  // Down to the last offer, and past it to the end.
  player.Press("MenuPreGameOver/Image/Close", 15);
  player.Wait(3);
  EXPECT_GT(window.frames, 200);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
}

}  // namespace
}  // namespace glimtor
