/*
 * Rates a level by its time thresholds, kept in the order given: Stars counts them whatever their
 * order, while EventCount depends on it.
 */
#include "minigames/common/StarRating.h"

#include <algorithm>

namespace pelluna {

float StarRating::StartTime() const {
  return thresholds.empty() ? 0 : *std::max_element(thresholds.begin(), thresholds.end());
}

int StarRating::Stars(float remaining) const {
  const float start = StartTime();
  // With 30, 60 and 90, and 50 seconds left, 50 is above 90 - 60 and 90 - 90 but not above 90 -
  // 30: 2 stars.
  return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(),
                                        [&](float threshold) { return remaining > start - threshold; }));
}

int StarRating::EventCount(float remaining) const {
  int count = static_cast<int>(thresholds.size());
  for (const float threshold : thresholds) {
    if (threshold >= remaining) break;
    --count;
  }
  return count;
}

}  // namespace pelluna
