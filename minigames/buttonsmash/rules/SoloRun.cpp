/*
 * Counts a single player's presses down through the levels and yields the final score when the
 * last level is used up.
 */
#include "minigames/buttonsmash/rules/SoloRun.h"

namespace pelluna::ButtonSmash {

std::optional<int> SoloRun::Press() {
  --clicksLeft;
  score += level * kPointsPerLevel;
  if (clicksLeft > 0) return std::nullopt;
  return NextLevel();
}

std::optional<int> SoloRun::NextLevel() {
  std::optional<int> finalScore;
  if (level == numLevels) {
    finalScore = score;
    Reset();
  }
  clicksLeft = kPressesPerLevel;
  // Also runs after Reset, so a finished game leaves level at 2.
  ++level;
  return finalScore;
}

void SoloRun::Reset() {
  clicksLeft = kPressesPerLevel;
  score = 0;
  level = 1;
  numLevels = 3;
}

}  // namespace pelluna::ButtonSmash
