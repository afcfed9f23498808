#pragma once

#include "minigames/common/LessonGuide.h"
#include "minigames/fruzzle/model/Tutorial.h"

namespace pelluna::Fruzzle {

class GameController;
class LevelConstructor;
class LevelController;

/// Shows the tutorial: a finger draws the level's chain over and over, beside its message, until the player draws
/// the same one.
class Train : public LessonGuide {
 public:
  static void Describe(Type<Train>& type);

  void InitiateTrains() { tutorial.InitiateTrains(); }
  bool Teaches(int levelID) const { return tutorial.Teaches(levelID); }
  /// The level will begin with its first chain again.
  void Rewind(int levelID) { tutorial.Rewind(levelID); }
  /// Shows the current chain of the level in play.
  void StartTrain();
  /// Only the current chain of the level in play is accepted.
  void ArmLesson();
  /// The player has drawn the current chain.
  void AfterTrainCheck();
  void StopTrain() { StopLesson(); }

 private:
  Weak<GameController> gameController;
  Weak<LevelController> levelController;
  Weak<LevelConstructor> levelConstructor;
  Tutorial tutorial;
};

}  // namespace pelluna::Fruzzle
