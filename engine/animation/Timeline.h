#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace pelluna {

/// A scripted stretch of time for a TimelinePlayer. See docs/animation.md.
class Timeline : public Asset {
 public:
  struct Span {
    float from = 0;
    float to = 0;
  };

  /// The object is active during the spans, and inactive outside them.
  struct Activation {
    String path;
    std::vector<Span> spans;
  };

  struct PlacedClip {
    float start = 0;
    /// Seconds in which it takes over from the clip before.
    float fade = 0;
    Ref<AnimationClip> clip;
  };

  /// Each clip plays, loops or holds its last pose until the next one starts.
  struct Animation {
    String path;
    std::vector<PlacedClip> clips;
  };

  struct Sound {
    float start = 0;
    float volume = 1;
    String group;
    Ref<AudioClip> clip;
  };

  float Length() const { return length; }
  /// Only for turning frame numbers into seconds.
  float FrameRate() const { return frameRate; }

  float length = 0;
  float frameRate = 60;
  std::vector<Activation> activations;
  std::vector<Animation> animations;
  std::vector<Sound> sounds;
  std::vector<Cue> signals;
};

}  // namespace pelluna
