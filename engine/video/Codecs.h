#pragma once

// Private to this module: FFmpeg's headers, and owners for its objects.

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

struct Free {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVFormatContext* container) const {
    if (container->iformat) return avformat_close_input(&container);
    avformat_free_context(container);
  }
  void operator()(AVIOContext* access) const {
    av_free(access->buffer);
    avio_context_free(&access);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws FormatError for one of FFmpeg's error codes.
inline int Check(int result) {
  if (result >= 0) return result;
  char message[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, message, sizeof message);
  throw FormatError(message);
}

}  // namespace pelluna::codecs
