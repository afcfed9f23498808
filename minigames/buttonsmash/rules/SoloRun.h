#pragma once

#include <optional>

namespace pelluna::ButtonSmash {

/// The single-player game: three levels of three presses, each press worth 50 points a level.
class SoloRun {
 public:
  static constexpr int kPressesPerLevel = 3;
  static constexpr int kPointsPerLevel = 50;

  /// Scores a press. When it uses up the presses of the last level the game is complete: it gives the final score,
  /// and the counters start over, with the level already one on, as a completed game leaves them.
  std::optional<int> Press();
  /// Moves to the next level without scoring; after the last, completes the game likewise.
  std::optional<int> NextLevel();
  void Reset();

  int ClicksLeft() const { return clicksLeft; }
  int Score() const { return score; }
  int Level() const { return level; }
  int NumLevels() const { return numLevels; }

 private:
  int clicksLeft = kPressesPerLevel;
  int score = 0;
  int level = 1;
  int numLevels = 3;
};

}  // namespace pelluna::ButtonSmash
