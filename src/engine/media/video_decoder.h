#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct VideoFrame {
  int width = 0;
  int height = 0;
  /// Rows from the top, four bytes a pixel.
  std::vector<std::uint8_t> rgba;
};

/// Turns a local MP4 or WebM file into pictures. The file is not trusted: it can name no other file or
/// address.
class VideoDecoder {
 public:
  /// Null, with a line in the log, when the file holds no video that can be played. Frames are scaled down
  /// until neither side is longer than `longest_side`.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, int longest_side = 720);
  ~VideoDecoder();

  /// The frame on show; the first one after `Open` and `Rewind`.
  const VideoFrame& Frame() const;
  /// Moves on to the frame that shows `seconds` into the video. Returns whether `Frame` changed.
  bool AdvanceTo(double seconds);
  /// The last frame has had its time.
  bool Ended() const;
  bool Rewind();

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace engine
