#pragma once

#include <memory>
#include <optional>

#include "core/data/Bytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Picture.h"

namespace pelluna {

/// Gives the pictures of an MP4, WebM, Matroska or Ogg file in order. Failures throw FormatError.
class VideoDecoder {
 public:
  static constexpr int kSoundRate = 44100;
  static constexpr int kSoundChannels = 2;

  explicit VideoDecoder(Bytes file);
  ~VideoDecoder();

  /// The picture that is due `seconds` into the video, unless it is the one that was given last.
  std::optional<Picture> AdvanceTo(double seconds);
  /// Whether the last picture has had its time.
  bool HasEnded(double seconds) const;
  void Rewind();

  /// The whole sound track; empty when there is none.
  AudioClip::SampleList ReadSound() const;

 private:
  struct Pictures;

  Bytes file;
  std::unique_ptr<Pictures> pictures;
};

}  // namespace pelluna
