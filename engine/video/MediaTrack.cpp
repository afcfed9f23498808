/*
 * Decodes one track of a file in memory through FFmpeg. The constructor opens the container over
 * Read and Seek, which serve the bytes of the view, and then a decoder for the best stream of the
 * wanted type. NextFrame takes frames from that decoder, and FeedDecoder supplies packets whenever
 * it runs dry. Apart from Exists, the public methods need a track that exists.
 */
#include "engine/video/MediaTrack.h"

#include <algorithm>
#include <cstdio>

namespace pelluna::codecs {
namespace {

constexpr int kBufferSize = 32 * 1024;
// Limits the area, 9437184 pixels, not the sides: 2304 by 4096 passes too.
constexpr int64_t kMostPixels = 4096 * 2304;

}  // namespace

MediaTrack::MediaTrack(ByteView file, AVMediaType type) : file(file) {
  OpenContainer();
  const AVCodec* decoder = nullptr;
  const int index = PELLUNA_AV(av_find_best_stream)(container.get(), type, -1, -1, &decoder, 0);
  // Leaves codec null, which Exists reports.
  if (index < 0) return;
  stream = container->streams[index];
  codec.reset(PELLUNA_AV(avcodec_alloc_context3)(decoder));
  Check(PELLUNA_AV(avcodec_parameters_to_context)(codec.get(), stream->codecpar));
  codec->max_pixels = kMostPixels;
  Check(PELLUNA_AV(avcodec_open2)(codec.get(), decoder, nullptr));
}

void MediaTrack::OpenContainer() {
  PELLUNA_AV(av_log_set_level)(AV_LOG_QUIET);
  // FFmpeg keeps `this` for its callbacks, so the track must stay at its address.
  access.reset(PELLUNA_AV(avio_alloc_context)(static_cast<uint8_t*>(PELLUNA_AV(av_malloc)(kBufferSize)), kBufferSize, 0,
                                              this, &Read, nullptr, &Seek));
  AVFormatContext* opened = PELLUNA_AV(avformat_alloc_context)();
  opened->pb = access.get();
  // Some formats are lists of further files and addresses, which a download must not be able to open.
  opened->format_whitelist = PELLUNA_AV(av_strdup)("mov,mp4,matroska,webm,ogg");
  opened->protocol_whitelist = PELLUNA_AV(av_strdup)("none");
  Check(PELLUNA_AV(avformat_open_input)(&opened, nullptr, nullptr, nullptr));
  // Taken over only now, since avformat_open_input frees the context itself when it fails.
  container.reset(opened);
  Check(PELLUNA_AV(avformat_find_stream_info)(opened, nullptr));
}

Owned<AVFrame> MediaTrack::NextFrame() {
  Owned<AVFrame> frame(PELLUNA_AV(av_frame_alloc)());
  int result = 0;
  while ((result = PELLUNA_AV(avcodec_receive_frame)(codec.get(), frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
  if (result == AVERROR_EOF) return nullptr;
  Check(result);
  return frame;
}

void MediaTrack::FeedDecoder() {
  const Owned<AVPacket> packet(PELLUNA_AV(av_packet_alloc)());
  const int result = PELLUNA_AV(av_read_frame)(container.get(), packet.get());
  if (result == AVERROR_EOF) {
    // A null packet drains the decoder: it gives up its remaining frames and then reports the end,
    // which stops the loop in NextFrame.
    Check(PELLUNA_AV(avcodec_send_packet)(codec.get(), nullptr));
    return;
  }
  Check(result);
  if (packet->stream_index == stream->index) Check(PELLUNA_AV(avcodec_send_packet)(codec.get(), packet.get()));
}

double MediaTrack::TimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  const double start =
      container->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(container->start_time) / AV_TIME_BASE;
  // With a time base of 1/30000, a timestamp of 90000 is 3 seconds; a container starting at 500000
  // microseconds makes that 2.5.
  return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream->time_base) - start;
}

double MediaTrack::FrameSeconds() const {
  const AVRational rate = PELLUNA_AV(av_guess_frame_rate)(container.get(), stream, nullptr);
  return rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0;
}

int MediaTrack::Read(void* self, uint8_t* target, int size) {
  MediaTrack& track = *static_cast<MediaTrack*>(self);
  const int64_t count = std::min<int64_t>(size, std::ssize(track.file) - track.position);
  // Seek may have gone past the end, so the count can be negative.
  if (count <= 0) return AVERROR_EOF;
  std::copy_n(track.file.begin() + track.position, count, target);
  track.position += count;
  return static_cast<int>(count);
}

int64_t MediaTrack::Seek(void* self, int64_t offset, int whence) {
  MediaTrack& track = *static_cast<MediaTrack*>(self);
  // A question about the size, which must not move the position.
  if (whence & AVSEEK_SIZE) return std::ssize(track.file);
  if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return track.position = offset;
}

}  // namespace pelluna::codecs
