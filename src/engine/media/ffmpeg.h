/*
 * Gathers pointers to FFmpeg functions, looked up at run time, and `Get` hands out the one set of
 * them. Each library is a member placed ahead of the functions found in it, because members are
 * initialised in the order they are declared.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/media/shared_library.h"

namespace engine {

/// The functions of FFmpeg that the decoder uses, from the versions whose headers it was compiled with.
struct Ffmpeg {
  /// Loads the libraries on the first call. Throws `std::runtime_error` when they are missing.
  static const Ffmpeg& Get() {
    // If a library or function is missing, the constructor throws, the static stays unmade, and
    // the next call tries again.
    static const Ffmpeg ffmpeg;
    return ffmpeg;
  }

  // The major version in the file name comes from the headers, since the decoder touches FFmpeg's
  // structs directly and their layout may change between major versions.
  SharedLibrary util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
  ENGINE_IMPORT(util, av_log_set_level);
  ENGINE_IMPORT(util, av_dict_set);
  ENGINE_IMPORT(util, av_dict_free);
  ENGINE_IMPORT(util, av_frame_alloc);
  ENGINE_IMPORT(util, av_frame_free);

  SharedLibrary codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
  ENGINE_IMPORT(codec, av_packet_alloc);
  ENGINE_IMPORT(codec, av_packet_free);
  ENGINE_IMPORT(codec, av_packet_unref);
  ENGINE_IMPORT(codec, avcodec_alloc_context3);
  ENGINE_IMPORT(codec, avcodec_free_context);
  ENGINE_IMPORT(codec, avcodec_parameters_to_context);
  ENGINE_IMPORT(codec, avcodec_open2);
  ENGINE_IMPORT(codec, avcodec_send_packet);
  ENGINE_IMPORT(codec, avcodec_receive_frame);
  ENGINE_IMPORT(codec, avcodec_flush_buffers);

  SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  ENGINE_IMPORT(format, avformat_open_input);
  ENGINE_IMPORT(format, avformat_close_input);
  ENGINE_IMPORT(format, av_find_best_stream);
  ENGINE_IMPORT(format, av_read_frame);
  ENGINE_IMPORT(format, av_seek_frame);

  SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
  ENGINE_IMPORT(scale, sws_getCachedContext);
  ENGINE_IMPORT(scale, sws_freeContext);
  ENGINE_IMPORT(scale, sws_scale);
};

}  // namespace engine
