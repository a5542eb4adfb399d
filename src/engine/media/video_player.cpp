/*
 * Plays a video by advancing a decoder with the unscaled clock in `Update` and passing changed
 * frames to the object's `Image`. The decoder may be missing while `playing_` is set; the next
 * `Update` then opens the file again from the start.
 */
#include "engine/media/video_player.h"

#include "engine/core/clock.h"
#include "engine/media/video_decoder.h"
#include "engine/storage/app_files.h"
#include "engine/ui/image.h"

namespace engine {

VideoPlayer::VideoPlayer(int longest_side) : longest_side_(longest_side) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(std::string_view path) {
  Stop();
  source_ = path;
  prepared_ = false;
}

bool VideoPlayer::Prepare() {
  if (!prepared_) prepared_ = Open();
  // After a successful opening the first frame has already gone to the image, so a hidden object
  // can let the decoder go.
  if (!IsLive()) decoder_.reset();
  return prepared_;
}

void VideoPlayer::Play() { playing_ = Prepare(); }

void VideoPlayer::Stop() {
  playing_ = false;
  decoder_.reset();
}

void VideoPlayer::Update() {
  if (!playing_) return;
  if (!decoder_) {
    playing_ = prepared_ = Open();
    return;
  }
  seconds_ += Clock().UnscaledDelta();
  if (decoder_->AdvanceTo(seconds_)) ShowFrame();
  if (!decoder_->Ended()) return;
  seconds_ = 0;
  if (decoder_->Rewind()) {
    ShowFrame();
  } else {
    Stop();
  }
}

// `playing_` stays set, so `Update` opens the file again once it runs.
void VideoPlayer::OnDisable() { decoder_.reset(); }

bool VideoPlayer::Open() {
  // Asking first spares loading FFmpeg for a download that never arrived.
  if (!Files().Exists(source_)) return false;
  decoder_ = VideoDecoder::Open(Files().FullPath(source_).value(), longest_side_);
  if (!decoder_) return false;
  seconds_ = 0;
  ShowFrame();
  return true;
}

void VideoPlayer::ShowFrame() {
  const VideoFrame& frame = decoder_->Frame();
  Self()->Get<Image>()->SetPixels(frame.width, frame.height, frame.rgba.data());
}

}  // namespace engine
