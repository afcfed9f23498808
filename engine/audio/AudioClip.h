#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/data/Bytes.h"
#include "engine/scene/Asset.h"

namespace pelluna {

class AudioBuffer;

/// A sound. Its length is known at once; its samples are made when something first needs them, which a run without
/// sound output never does.
class AudioClip : public Asset {
 public:
  struct Shape {
    int sampleRate = 44100;
    /// 1 or 2.
    int channels = 1;
    /// Samples a channel.
    int frames = 0;
  };
  /// From -1 to 1, the channels interleaved.
  using SampleList = std::vector<float>;

  /// Throws FormatError for a shape that cannot be played.
  AudioClip(Shape shape, std::function<SampleList()> makeSamples);
  static Ref<AudioClip> FromSamples(SampleList samples, int sampleRate, int channels = 1);
  /// From a WAV, Ogg or MP3 file. Throws FormatError.
  static Ref<AudioClip> Decode(Bytes file);
  /// None, with a line in the log, where Decode throws.
  static Ref<AudioClip> TryDecode(Bytes file);
  /// Silence that Write fills in, as a recording does.
  static Ref<AudioClip> Blank(Shape shape);

  /// In seconds.
  float Length() const { return static_cast<float>(shape.frames) / static_cast<float>(shape.sampleRate); }
  const Shape& GetShape() const { return shape; }
  /// Makes the samples anew: the clip does not keep them.
  SampleList ReadSamples() const;
  /// `frames` frames from `firstFrame` on, less any that lie beyond the end.
  SampleList ReadSamples(int firstFrame, int frames) const;
  /// Into a blank clip, from a frame on; what lies beyond its end is left out. Throws InvalidOperationError on any
  /// other.
  void Write(int firstFrame, std::span<const float> samples);

 private:
  friend class AudioChannel;

  Shape shape;
  std::function<SampleList()> makeSamples;
  /// Those of a blank clip.
  std::shared_ptr<SampleList> written;
  std::shared_ptr<AudioBuffer> buffer;
};

}  // namespace pelluna
