#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelluna {

/// The timbre of a synthesised note: a few sine waves and some filtered noise under one envelope.
struct Instrument {
  struct Partial {
    /// A multiple of the note's frequency.
    float ratio;
    float level;
    /// How fast it dies away: its level is divided by e this many times a second.
    float decay = 0;
  };

  /// Null when there is none of that name.
  static const Instrument* Find(std::string_view name);
  /// For error messages.
  static std::string Names();

  std::string_view name;
  std::vector<Partial> partials;
  /// Noise in a band around `ratio` times the note's frequency.
  Partial noise = {1, 0};
  /// Seconds to reach full level, and to fall silent after the note's end.
  float attack = 0.004f;
  float release = 0.05f;
  /// In semitones.
  float vibrato = 0;
  /// The note starts this many semitones too high and falls into place, as a drum skin does.
  float drop = 0;
};

}  // namespace pelluna
