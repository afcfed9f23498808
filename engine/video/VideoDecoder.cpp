/*
 * Decodes a media file held in memory into RGBA pictures on demand, and into one list of sound
 * samples. One decoded frame is kept waiting ahead of the clock, which tells AdvanceTo where to
 * stop and HasEnded that nothing follows. Rewinding builds the picture state anew, and the sound
 * is read through a track of its own, so it leaves the place in the pictures alone.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/video/MediaTrack.h"

namespace pelluna {

using codecs::Check;
using codecs::MediaTrack;
using codecs::Owned;

struct VideoDecoder::Pictures {
  explicit Pictures(ByteView file) : track(file, AVMEDIA_TYPE_VIDEO) {
    // Without a picture track `next` stays empty, so that case ends in the same error as a track
    // without frames.
    if (track.Exists()) next = track.NextFrame();
    if (!next) throw FormatError("It holds no pictures");
  }

  Picture Convert(const AVFrame& frame) {
    // The call takes the old context over and returns it, or a new one if the size or format
    // changed, hence release and reset.
    scaler.reset(PELLUNA_AV(sws_getCachedContext)(scaler.release(), frame.width, frame.height,
                                                  static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw FormatError("Its pixel format is unknown");
    // The scaler may write past the end of a row, so it gets a padded frame of its own.
    const Owned<AVFrame> rgba(PELLUNA_AV(av_frame_alloc)());
    Check(PELLUNA_AV(sws_scale_frame)(scaler.get(), rgba.get(), &frame));
    Picture picture(frame.width, frame.height);
    // FFmpeg puts the top row first and Picture the lowest, so row 0 lands in row height - 1. Rows
    // are copied singly because linesize may exceed the row's own bytes.
    for (int row = 0; row < frame.height; ++row) {
      std::memcpy(&picture.At(0, frame.height - 1 - row), rgba->data[0] + row * rgba->linesize[0],
                  static_cast<size_t>(frame.width) * sizeof(Color32));
    }
    return picture;
  }

  MediaTrack track;
  Owned<AVFrame> next;
  Owned<SwsContext> scaler;
  double shownAt = 0;
};

VideoDecoder::VideoDecoder(Bytes file) : file(std::move(file)) { Rewind(); }
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::Rewind() { pictures = std::make_unique<Pictures>(file); }

std::optional<Picture> VideoDecoder::AdvanceTo(double seconds) {
  Owned<AVFrame> due;
  while (pictures->next && pictures->track.TimeOf(*pictures->next) <= seconds) {
    // Frames that are overtaken are dropped unconverted. With frames at 0, 0.04, 0.08 and 0.12,
    // asking for 0.1 gives the one at 0.08 and leaves 0.12 waiting.
    due = std::exchange(pictures->next, pictures->track.NextFrame());
  }
  if (!due) return std::nullopt;
  pictures->shownAt = pictures->track.TimeOf(*due);
  return pictures->Convert(*due);
}

bool VideoDecoder::HasEnded(double seconds) const {
  return !pictures->next && seconds >= pictures->shownAt + pictures->track.FrameSeconds();
}

AudioClip::SampleList VideoDecoder::ReadSound() const {
  // Twenty minutes of stereo. It is tested before each frame, so the last frame may run past it.
  constexpr size_t kMostSamples = size_t{20} * 60 * kSoundRate * kSoundChannels;
  AudioClip::SampleList samples;
  MediaTrack track(file, AVMEDIA_TYPE_AUDIO);
  if (!track.Exists()) return samples;

  const Owned<SwrContext> resampler(PELLUNA_AV(swr_alloc)());
  for (Owned<AVFrame> frame; samples.size() < kMostSamples && (frame = track.NextFrame());) {
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      PELLUNA_AV(av_channel_layout_default)(&frame->ch_layout, frame->ch_layout.nb_channels);
    }
    const Owned<AVFrame> converted(PELLUNA_AV(av_frame_alloc)());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = kSoundRate;
    PELLUNA_AV(av_channel_layout_default)(&converted->ch_layout, kSoundChannels);
    // The resampler has no settings yet at the first frame; this call takes them from the two
    // frames.
    Check(PELLUNA_AV(swr_convert_frame)(resampler.get(), converted.get(), frame.get()));
    const auto* first = reinterpret_cast<const float*>(converted->data[0]);
    samples.insert(samples.end(), first, first + converted->nb_samples * kSoundChannels);
  }
  return samples;
}

}  // namespace pelluna
