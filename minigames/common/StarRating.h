#pragma once

#include <vector>

namespace pelluna {

/// Stars earned by time: a level's time thresholds in seconds, each a star that is held while the time played is
/// still below it. The largest is the time the level allows.
class StarRating {
 public:
  explicit StarRating(std::vector<float> thresholds) : thresholds(std::move(thresholds)) {}

  /// The time the level allows.
  float StartTime() const;
  /// With `remaining` seconds of StartTime left: the thresholds t for which remaining > StartTime - t.
  int Stars(float remaining) const;
  /// The thresholds in their order, less one for each below `remaining`, up to the first that is not.
  int EventCount(float remaining) const;

 private:
  std::vector<float> thresholds;
};

}  // namespace pelluna
