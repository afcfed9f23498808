#pragma once

#include "engine/scene/Component.h"
#include "minigames/common/GuideFinger.h"
#include "minigames/fruzzle/model/Tutorial.h"

namespace pelluna {
class Label;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameController;
class LevelConstructor;
class LevelController;

/// Shows the tutorial: a finger draws the level's chain over and over, beside its message, until the player draws
/// the same one. It is on while its object is active.
class Train : public Component {
 public:
  static void Describe(Type<Train>& type);

  bool IsSwitchedOn() const { return Object()->IsActiveSelf(); }
  void InitiateTrains() { tutorial.InitiateTrains(); }
  bool Teaches(int levelID) const { return tutorial.Teaches(levelID); }
  /// The level will begin with its first chain again.
  void Rewind(int levelID) { tutorial.Rewind(levelID); }
  /// Shows the current chain of the level in play.
  void StartTrain();
  bool HasStarted() const { return guideFinger->IsMoving(); }
  /// Only the current chain of the level in play is accepted.
  void ArmLesson();
  /// The player has drawn the current chain.
  void AfterTrainCheck();
  void StopTrain();

 private:
  Weak<GuideFinger> guideFinger;
  Weak<GameController> gameController;
  Weak<LevelController> levelController;
  Weak<LevelConstructor> levelConstructor;
  Weak<Label> message;
  Weak<SceneObject> trainUI;
  Tutorial tutorial;
};

}  // namespace pelluna::Fruzzle
