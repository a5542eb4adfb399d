/*
 * Runs VideoPlayer inside a headless engine and judges it by the colour that reaches the rendered
 * picture. The fixture builds a camera and a screen object with an Image and a player; ColourAfter
 * then steps the engine and samples one pixel. After each test no fault may have been recorded, so
 * refusing a bad source must be an ordinary outcome.
 */
#include "engine/media/video_player.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/app_files.h"
#include "engine/storage/file_io.h"
#include "engine/support/scratch_folder.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayerTest() {
    engine_.Start("empty");
    CreateObject("camera")->Add<Camera>();
    screen_ = CreateObject("screen");
    screen_->Add<Image>();
    player_ = screen_->Add<VideoPlayer>();
  }
  void TearDown() override { EXPECT_THAT(Faults(), testing::IsEmpty()); }

  /// The strongest channel in the middle of the screen.
  char ColourAfter(float seconds) {
    // At 60 frames a second, 0.25 s is 15 frames and 0.5 s is 30.
    for (int frame = 0; frame < seconds * 60; ++frame) engine_.Frame(1 / 60.f);
    // The screen is 18 x 32, so (9, 16) is its middle.
    const std::uint32_t pixel = renderer_.Picture().At(9, 16);
    const std::uint32_t channels[] = {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
    return "rgb"[std::ranges::max_element(channels) - channels];
  }

  // Must stand before engine_, which is built from its path and has to be gone before the folder
  // is removed.
  ScratchFolder folder_;
  Engine engine_{{.dataFolder = folder_.Path(), .screenSize = {18, 32}}, {.scenes = {{"empty", [] {}}}}};
  Renderer renderer_;
  Node screen_;
  Ref<VideoPlayer> player_;
};

TEST_F(VideoPlayerTest, AVideoStartedWhileHiddenPlaysAndLoopsOnceShown) {
  Files().Write("movie0.mp4", ReadFile(TestData("red_green_blue.mp4"), kAnyTestFile).value());
  screen_->Hide();
  player_->SetSource("movie0.mp4");
  player_->Play();
  EXPECT_TRUE(player_->IsPrepared());
  ColourAfter(0.5f);

  screen_->Show();
  // The half second spent hidden does not count: otherwise the video would stand at 0.75 s, which
  // is green.
  EXPECT_EQ(ColourAfter(0.25f), 'r');
  // These land at 0.75, 1.25, 1.75 and 2.25 s; the clip is 1.5 s long, so the last two are 0.25
  // and 0.75 s of the second round.
  for (char colour : {'g', 'b', 'r', 'g'}) EXPECT_EQ(ColourAfter(0.5f), colour);
}

TEST_F(VideoPlayerTest, PlaysNothingThatIsMissingDamagedOutsideTheAppFilesOrNoPlainFileAndNeverWaits) {
  Files().Write("damaged.mp4", "no video");
  ASSERT_EQ(mkfifo((folder_ / "pipe.mp4").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_ / "folder.mp4");
  // The file is sparse: it claims 8 GiB but takes up next to no disk space.
  std::filesystem::resize_file(folder_.Put("huge.mp4", ""), std::uintmax_t{8} << 30);
  for (const std::string& path :
       {std::string(), std::string("damaged.mp4"), TestData("red_green_blue.mp4"), std::string("pipe.mp4"),
        std::string("folder.mp4"), std::string("huge.mp4")}) {
    player_->SetSource(path);
    player_->Play();
    EXPECT_FALSE(player_->IsPrepared() || player_->IsPlaying()) << path;
  }
}

}  // namespace
}  // namespace engine
