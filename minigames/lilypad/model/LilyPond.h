#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Random.h"
#include "minigames/lilypad/model/LilyConst.h"

namespace pelluna::LilyPad {

/// A pad in the pond. `id` names it to the scene, which builds its look from `pad`.
struct SpawnedPad {
  int id = 0;
  Pad pad = Pad::Empty;
  float x = 0, z = 0;
  bool isMoving = false;
};

/// The rules of one lily-pad game: the rows of pads ahead of the frog, the jump count, the score with its multiplier
/// and the pad shrink. The scene shows them and reports the frog's landings and pickups here.
class LilyPond {
 public:
  static constexpr int LOSE_GAME = 1, QUIT_GAME = 2;
  static constexpr float kStartZ = 3;
  static constexpr int kRowsAhead = 10;

  explicit LilyPond(LilyConst constants = {}, int64_t seed = 1);

  /// Lays out the starting pad and the first rows.
  void StartGame();

  /// A landing: the countdowns run first, then the jump counts and scores, and a new row is spawned.
  void HitPad();
  /// A pickup by its kind: "coin", "bullseye", "bounce", "multi" or "shrink"; any other kind does nothing.
  void TriggerHit(std::string_view triggerType);
  /// The pad that the frog's next hop aims at.
  SpawnedPad AcquireTarget();
  /// A super jump: the next hop goes one row further.
  void SkipRow();
  /// Lets game time pass for the timed multiplier.
  void Advance(float seconds);

  void ToggleScoreMultiplier(bool isOn);
  void IncreaseAndStartMulti();
  void ShrinkStart();
  void ResetPadScale();
  void AddScore(int value);

  void SpawnRow();
  std::optional<Block> GetSequence();
  int GetNumPads();
  Pad GetPad();

  /// A pad that has fallen behind the frog leaves play.
  void RemovePad(int id);

  /// The frog fell in.
  void LilyGameOver();
  /// The player quit.
  void ExitGame();
  bool Ended() const { return ended; }

  int score = 0;
  int distance = 0;
  int index = 0;
  float scoreMultiplier = 1;
  int scoreMultiplierDistance = 0;
  float scaleReduction = 0;
  int numUntilShrinkOver = 0;
  bool gameLost = false;
  bool isGameOver = false;
  bool multiShown = false;
  bool shrinkPanelShown = false;
  /// Counts the times that the pads in play were told to take the scale of `PadScale()`: every shrink, also one that
  /// finds them at their smallest, and every end of one.
  int padScaleChanges = 0;
  std::vector<std::vector<SpawnedPad>> padRows;
  std::vector<int> activePadsList;
  std::optional<Block> spawnQueue;

  int ExitCode() const { return gameLost ? LOSE_GAME : QUIT_GAME; }
  /// The uniform scale that pads in play tween to.
  float PadScale() const { return constants.padScale - scaleReduction; }
  /// "x2" and so on.
  std::string MultiplierLabel() const;
  /// "-20%" and so on.
  std::string ShrinkLabel() const;
  std::string ScoreText() const { return "Score : " + std::to_string(score); }
  std::string DistanceText() const { return "Jumps : " + std::to_string(distance); }

  LilyConst constants;
  Random& random() { return rng; }

 private:
  Random rng;
  int nextId = 0;
  std::optional<float> multiExpiry;
  bool ended = false;
};

/// A number with at most seven significant digits and no trailing zeros.
std::string FormatNumber(float value);

}  // namespace pelluna::LilyPad
