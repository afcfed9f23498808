#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synthesis/Instrument.h"

namespace pelluna {

/// A synthesised sound as a list of notes. Times are in seconds.
struct Score {
  static constexpr int kSampleRate = 32000;

  struct Note {
    const Instrument* instrument = nullptr;
    /// In hertz. The note glides through several.
    std::vector<float> pitches;
    float start = 0;
    float length = 0;
    float volume = 1;
    float attack = 0;
    float vibrato = 0;
    /// Dies away over its length.
    bool fades = false;
  };

  /// With the time that the last notes and the echo take to die away, unless it loops.
  int FrameCount() const;
  /// One channel. The same score always gives the same samples.
  AudioClip::SampleList Render() const;
  Ref<AudioClip> ToClip() const;

  std::vector<Note> notes;
  float length = 0;
  /// Scales the loudest sample, which is otherwise the same for every sound.
  float volume = 1;
  /// From 0 to 1.
  float echo = 0;
  /// What sounds past the end comes round to the beginning, so that there is no seam.
  bool loops = false;
};

}  // namespace pelluna
