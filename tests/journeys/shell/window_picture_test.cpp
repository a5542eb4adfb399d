// What a window without a graphics card holds, each frame sent only where it changed, against the frame
// drawn whole, through the screens a player passes.

#include "game/common/common.h"
#include "support/player.h"
#include "support/window_of_frames.h"

namespace glimtor {
namespace {

TEST(WindowPicture, HoldsEachFrameDrawnWholeFromTheStartScreenThroughTheMapsPopupsToAPlayedLevel) {
  Player player;
  player.HasWonLevels(59);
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
  RecordProperty("pixels sent a frame", static_cast<int>(window.sent / window.frames));
  EXPECT_GT(window.frames, 400);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
  // Most of each frame stands still.
  EXPECT_LT(window.sent, std::int64_t{window.frames} * 720 * 1280 / 2);
}

}  // namespace
}  // namespace glimtor
