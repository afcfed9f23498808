#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/common/GuideFinger.h"
#include "minigames/fruzzle/model/Grid.h"

namespace pelluna {
class Label;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameController;
class LevelConstructor;
class LevelController;

/// The chains that the tutorial shows on one level.
struct LevelTrain {
  struct Lesson {
    std::vector<Cell> trainPoints;
    const char* text;
    /// The message keeps clear of the chain.
    bool panelUp;
  };

  std::vector<Lesson> lessons;
  size_t currentTrain = 0;
};

/// The tutorial: a finger draws a prepared chain over and over, until the player draws the same one. It is on while
/// its object is active.
class Train : public Component {
 public:
  static void Describe(Type<Train>& type);

  bool IsSwitchedOn() const { return Object()->IsActiveSelf(); }
  void InitiateTrains();
  bool Teaches(int levelID) const { return levelTrains.contains(levelID); }
  /// The level will begin with its first chain again.
  void Rewind(int levelID);
  /// Shows the current chain of the level in play.
  void StartTrain();
  bool HasStarted() const { return guideFinger->IsMoving(); }
  /// Only the current chain of the level in play is accepted.
  void ArmLesson();
  /// The player has drawn the current chain.
  void AfterTrainCheck();
  void StopTrain();

 private:
  const LevelTrain::Lesson& CurrentLesson() const;

  Weak<GuideFinger> guideFinger;
  Weak<GameController> gameController;
  Weak<LevelController> levelController;
  Weak<LevelConstructor> levelConstructor;
  Weak<Label> message;
  Weak<SceneObject> trainUI;
  /// By level index.
  std::map<int, LevelTrain> levelTrains;
};

}  // namespace pelluna::Fruzzle
