#pragma once

#include <optional>

#include "minigames/adventure/model/Chance.h"
#include "minigames/adventure/model/Levels.h"

namespace pelluna::PinselAdventure {

/// The run through a list of levels: lives, score, play time, the bonus time of a level, the pause of the game's
/// logic between phases, and the end. The view chains the phases through its fades and tells this class when each
/// has passed; it never decides a rule itself.
class Adventure {
 public:
  enum class Phase { Loading, Playing, Falling, Restarting, Finishing, Losing, Ended };
  enum class Fall { Restart, GameOver };
  static constexpr int LOSE_GAME = 1, QUIT_GAME = 2, WIN_GAME = 3;
  /// Seconds from a fall to the fade of a restart, from the last fall to the fade of the end, and from the finish to
  /// the fade into the next level.
  static constexpr float kRestartDelay = 1.28f, kGameOverDelay = 3.15f, kFinishDelay = 6.3f;

  /// Takes the level list, or none when it could not be had.
  void SetLevels(std::optional<LevelsData> list) { levels = std::move(list); }
  /// Starts the game (on the first call) and the current level; false when the game ended instead.
  bool StartGame();
  /// One frame of play. Gives the share of the level's bonus time left when the bonus was still running at the frame's
  /// start, so that the frame in which it runs out still shows it empty; none otherwise.
  std::optional<float> Frame(float seconds);

  void AddScore(int value) { score += value; }
  /// The character fell into the water: a restart with a life less, or the end.
  Fall InWater();
  /// The restart's fade has covered the screen.
  void RestartCovered() { phase = Phase::Restarting; }
  /// The restart's fade has uncovered the screen: play goes on.
  void Resume();
  /// The character stands at the temple: the time bonus is added. Gives the bonus.
  int FinishLevel();
  /// Moves on; false when the game was won instead.
  bool NextLevel();
  /// Ends the game with `exit`; false when it had ended already, which changes nothing.
  bool EndGame(int exit);
  /// The game-over popup is shown; the end follows the fade.
  void Lose() { phase = Phase::Losing; }

  /// Twice the bonus seconds left, cut to a whole number.
  int TimeScoreBonus() const { return static_cast<int>(bonusTime * 2); }
  /// The share of the level's bonus time that is left, or none when the level has no bonus.
  std::optional<float> BonusLeft() const;
  /// The level index reported: the number of levels finished.
  int Level() const { return levels ? levels->curLevel() : 0; }
  bool Ended() const { return phase == Phase::Ended; }
  const LevelData& CurrentLevel() const { return levels->curLevelData(); }
  bool HasLevels() const { return levels.has_value(); }

  /// Vertical field of view and the camera's x offset from the character for a screen of this size.
  struct Fit {
    float fieldOfView;
    float offsetX;
  };
  static Fit FitScreen(float width, float height);

  Phase phase = Phase::Loading;
  int lives = 0;
  int score = 0;
  int exit = 0;
  float time = 0;
  float bonusTime = 0;
  bool firstJump = false;
  bool isGameLogicPaused = true;
  bool inputEnabled = false;
  Chance chance;

 private:
  std::optional<LevelsData> levels;
};

}  // namespace pelluna::PinselAdventure
