/*
 * Opens a video with FFmpeg and turns its frames into RGBA pictures as the caller's clock moves
 * on. `Open` runs `OpenFile`, `OpenCodec` and `ShowFirstFrame` in that order, each needing what
 * the one before has set up. `Step` makes the decoded `upcoming` frame the `shown` one and decodes
 * the next, and `Convert` scales the shown one into `frame`. Failures while opening are thrown by
 * `Require` and end in `Open` as a log line and null; later ones come back as false.
 */
#include "engine/media/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/media/ffmpeg.h"
#include "engine/media/web.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

constexpr std::int64_t kMostPixels = std::int64_t{4096} * 2304;
constexpr double kUsualFrameSeconds = 1.0 / 30;
/// A file whose clock stands still must not hold the game up.
constexpr int kMostFramesSkipped = 120;
/// The scaler writes whole vectors, so it can run this far past the last pixel.
constexpr std::size_t kScalerOverrun = 128;
/// No download is larger, so a larger file is none that the game fetched.
const std::size_t kMostVideoBytes = WebLimits{}.most_bytes;

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

/// Decodes one frame ahead: `upcoming` says when the frame on show has had its time.
struct VideoDecoder::State {
  // The free functions accept null, so this also clears up a state whose opening stopped halfway.
  ~State() {
    av.sws_freeContext(scaler);
    av.av_frame_free(&shown);
    av.av_frame_free(&upcoming);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&file);
  }

  void OpenFile(const std::string& path) {
    // FFmpeg is handed the file that was checked, by its descriptor, and not whatever the path names by then.
    const FileDescriptor checked = OpenToRead(path, kMostVideoBytes);
    Require(static_cast<bool>(checked), "it is no plain file of a video's size");
    av.av_log_set_level(AV_LOG_QUIET);
    // Playlists and other formats that name further files are left out.
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
    // Opening this path gives FFmpeg a descriptor of its own, so `checked` may close at the end of
    // this function.
    const std::string url = fmt::format("file:/proc/self/fd/{}", checked.Get());
    const int result = av.avformat_open_input(&file, url.c_str(), nullptr, &options);
    // Freed ahead of the check, which may throw.
    av.av_dict_free(&options);
    Require(result >= 0, "it is no MP4 or WebM file");
  }

  void OpenCodec() {
    const AVCodec* decoder = nullptr;
    const int index = av.av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    Require(index >= 0, "it holds no video of a known kind");
    stream = file->streams[index];
    codec = av.avcodec_alloc_context3(decoder);
    Require(codec && packet && shown && upcoming, "memory is short");
    Require(av.avcodec_parameters_to_context(codec, stream->codecpar) >= 0, "its header is damaged");
    codec->max_pixels = kMostPixels;
    Require(av.avcodec_open2(codec, decoder, nullptr) >= 0, "its decoder does not start");
  }

  /// False at the end of the video, or where it is damaged.
  bool DecodeUpcoming() {
    int result = 0;
    // EAGAIN means the decoder wants more data, so packets are fed in until a frame or an error
    // comes out. At the end of the file a null packet makes the decoder give out the frames it
    // still holds, after which it reports the end. Packets of other streams, such as sound, are
    // dropped.
    while ((result = av.avcodec_receive_frame(codec, upcoming)) == AVERROR(EAGAIN)) {
      const bool at_end = av.av_read_frame(file, packet) < 0;
      const bool wanted = at_end || packet->stream_index == stream->index;
      const bool refused = wanted && av.avcodec_send_packet(codec, at_end ? nullptr : packet) < 0;
      av.av_packet_unref(packet);
      if (refused) return false;
    }
    return result >= 0;
  }

  double TimeOf(const AVFrame& decoded) const {
    return static_cast<double>(decoded.best_effort_timestamp) * av_q2d(stream->time_base);
  }

  void Step() {
    std::swap(shown, upcoming);
    // Times are summed from gaps, so the first frame shows at 0 whatever its own timestamp: frames
    // stamped 1.00 and 1.04 give a `next_at` of 0.04. Without a positive gap, as at the last
    // frame, the previous duration is used again.
    shown_at = next_at;
    has_upcoming = DecodeUpcoming();
    const double gap = has_upcoming ? TimeOf(*upcoming) - TimeOf(*shown) : 0;
    if (gap > 0) frame_seconds = gap;
    next_at = shown_at + frame_seconds;
  }

  bool ShowFirstFrame() {
    next_at = 0;
    has_upcoming = DecodeUpcoming();
    ended = !has_upcoming;
    if (ended) return false;
    Step();
    return Convert();
  }

  bool Convert() {
    // Never enlarges: 1920x1080 with a longest side of 640 gives a zoom of 1/3 and so 640x360,
    // while 320x240 stays as it is. A very thin frame keeps at least one pixel a side.
    const double zoom =
        std::min(1.0, static_cast<double>(longest_side) / std::max(shown->width, shown->height));
    const int width = std::max(1, static_cast<int>(std::lround(shown->width * zoom)));
    const int height = std::max(1, static_cast<int>(std::lround(shown->height * zoom)));
    scaler = av.sws_getCachedContext(
        scaler, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format), width, height,
        AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!scaler) return false;
    frame.width = width;
    frame.height = height;
    const std::size_t bytes = std::size_t{4} * width * height;
    frame.rgba.resize(bytes + kScalerOverrun);
    std::uint8_t* const planes[4] = {frame.rgba.data()};
    const int strides[4] = {4 * width};
    av.sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, planes, strides);
    frame.rgba.resize(bytes);
    return true;
  }

  // Comes first because initialisers below call through it.
  const Ffmpeg& av = Ffmpeg::Get();
  AVFormatContext* file = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* shown = av.av_frame_alloc();
  AVFrame* upcoming = av.av_frame_alloc();

  VideoFrame frame;
  int longest_side = 0;
  double shown_at = 0;
  double next_at = 0;
  double frame_seconds = kUsualFrameSeconds;
  bool has_upcoming = false;
  bool ended = false;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, int longest_side) {
  try {
    auto state = std::make_unique<State>();
    state->longest_side = longest_side;
    state->OpenFile(path);
    state->OpenCodec();
    Require(state->ShowFirstFrame(), "its first frame is damaged");
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
  } catch (const std::runtime_error& error) {
    LogWarning("Cannot play the video {}: {}", path, error.what());
    return nullptr;
  }
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

const VideoFrame& VideoDecoder::Frame() const { return state_->frame; }
bool VideoDecoder::Ended() const { return state_->ended; }

bool VideoDecoder::AdvanceTo(double seconds) {
  State& state = *state_;
  int steps = 0;
  // Skipped frames are decoded but not converted. With frames 0.04 apart and `next_at` at 0.04, a
  // call for 0.1 steps twice, to a `next_at` of 0.12, and converts once. Where the limit stops the
  // loop, the next call goes on from there.
  for (; state.has_upcoming && seconds >= state.next_at && steps < kMostFramesSkipped; ++steps) state.Step();
  state.ended = !state.has_upcoming && seconds >= state.next_at;
  return steps > 0 && state.Convert();
}

bool VideoDecoder::Rewind() {
  State& state = *state_;
  if (state.av.av_seek_frame(state.file, state.stream->index, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // A decoder drained to the end takes no more packets until it is flushed, and after a seek it
  // could still give out frames from the old place.
  state.av.avcodec_flush_buffers(state.codec);
  return state.ShowFirstFrame();
}

}  // namespace engine
