#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {

class VideoDecoder;

/// Shows a video from the app's files, looping and without sound, in the `Image` of its object.
/// While the object is hidden it holds no decoder, and a playing video starts over when it is shown.
class VideoPlayer final : public Behaviour {
 public:
  /// Frames are decoded no larger than `longest_side`, which keeps small players cheap.
  explicit VideoPlayer(int longest_side = 640);
  ~VideoPlayer() override;

  const std::string& Source() const { return source_; }
  /// A path as `Files()` takes it. Leaves the player stopped and unprepared.
  void SetSource(std::string_view path);

  /// Opens the source, also on a hidden object, and shows its first frame. False when it cannot be played.
  bool Prepare();
  bool IsPrepared() const { return prepared_; }

  /// Prepares first if need be, and does nothing when that fails.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

 private:
  void Update() override;
  void OnDisable() override;
  bool Open();
  void ShowFrame();

  int longest_side_;
  std::string source_;
  std::unique_ptr<VideoDecoder> decoder_;
  double seconds_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace engine
