#pragma once

// Private to this module: FFmpeg's headers, the way to its functions, and owners for its objects.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "core/diagnostics/Error.h"

namespace pelluna::codecs {

/// A function of FFmpeg's libraries, which are opened when the first one is needed: linked to the program, they
/// would load some 130 libraries and take tens of megabytes at every start, also when no video ever plays.
/// Throws IoError when the libraries are missing.
void* Function(const char* name);

}  // namespace pelluna::codecs

/// Calls an FFmpeg function by its name, as in `PELLUNA_AV(av_frame_alloc)()`.
#define PELLUNA_AV(name)                                                                                \
  ([] {                                                                                                 \
    static const auto function = reinterpret_cast<decltype(&name)>(::pelluna::codecs::Function(#name)); \
    return function;                                                                                    \
  }())

namespace pelluna::codecs {

struct Free {
  void operator()(AVCodecContext* codec) const { PELLUNA_AV(avcodec_free_context)(&codec); }
  void operator()(AVFrame* frame) const { PELLUNA_AV(av_frame_free)(&frame); }
  void operator()(AVPacket* packet) const { PELLUNA_AV(av_packet_free)(&packet); }
  void operator()(SwrContext* resampler) const { PELLUNA_AV(swr_free)(&resampler); }
  void operator()(SwsContext* scaler) const { PELLUNA_AV(sws_freeContext)(scaler); }
  void operator()(AVFormatContext* container) const {
    if (container->iformat) return PELLUNA_AV(avformat_close_input)(&container);
    PELLUNA_AV(avformat_free_context)(container);
  }
  void operator()(AVIOContext* access) const {
    PELLUNA_AV(av_free)(access->buffer);
    PELLUNA_AV(avio_context_free)(&access);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws FormatError for one of FFmpeg's error codes.
inline int Check(int result) {
  if (result >= 0) return result;
  char message[AV_ERROR_MAX_STRING_SIZE] = {};
  PELLUNA_AV(av_strerror)(result, message, sizeof message);
  throw FormatError(message);
}

}  // namespace pelluna::codecs
