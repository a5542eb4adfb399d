/*
 * Plays a short clip of three plain colours through VideoDecoder and tells from one pixel which
 * frame is showing. It also checks that opening fails for anything that is not a single whole
 * video.
 */
#include "engine/media/video_decoder.h"

#include <gtest/gtest.h>

#include "engine/storage/file_io.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

/// 60 x 40 pixels; half a second each of red, green and blue.
const std::string kVideo = TestData("red_green_blue.mp4");

std::string LastPixel(const VideoDecoder& video) {
  // The last four bytes are the bottom right pixel; channels above half are spelled out, so opaque
  // red gives "ra".
  const auto pixel = video.Frame().rgba.end() - 4;
  std::string lit;
  for (int channel = 0; channel < 4; ++channel) {
    if (pixel[channel] > 128) lit += "rgba"[channel];
  }
  return lit;
}

TEST(VideoDecoder, ShowsEachFrameAtItsTimeAndStartsOver) {
  const auto video = VideoDecoder::Open(kVideo, 30);
  ASSERT_TRUE(video);
  // Asked for a width of 30, half of 60, the decoder halves the height of 40 as well.
  EXPECT_EQ(video->Frame().height, 20);
  EXPECT_EQ(video->Frame().rgba.size(), 30u * 20 * 4);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(LastPixel(*video), "ra");
    // False means that the picture did not change, here because red lasts until 0.5 s.
    EXPECT_FALSE(video->AdvanceTo(0.05));
    for (const auto& [seconds, colour] : {std::pair{0.49, "ra"}, {0.51, "ga"}, {1.49, "ba"}}) {
      EXPECT_TRUE(video->AdvanceTo(seconds));
      EXPECT_EQ(LastPixel(*video), colour) << seconds;
      EXPECT_FALSE(video->Ended());
    }
    video->AdvanceTo(1.51);
    EXPECT_TRUE(video->Ended());
    ASSERT_TRUE(video->Rewind());
  }
}

TEST(VideoDecoder, RefusesWhatIsNoVideoOrNamesOtherFiles) {
  ScratchFolder folder;
  const std::string whole = ReadFile(kVideo, kAnyTestFile).value();
  // A whole video lies beside the list that names it, so the list cannot fail merely because its
  // target is absent.
  folder.Put("other.mp4", whole);
  for (const std::string& content :
       {std::string(), std::string("<html>Not found</html>"), whole.substr(0, 200),
        std::string("ffconcat version 1.0\nfile other.mp4\n")}) {
    EXPECT_FALSE(VideoDecoder::Open(folder.Put("movie0.mp4", content)));
  }
  EXPECT_FALSE(VideoDecoder::Open(folder / "absent.mp4"));
  EXPECT_FALSE(VideoDecoder::Open("concat:" + kVideo));
}

}  // namespace
}  // namespace engine
