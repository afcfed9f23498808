#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"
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
  void Update() override;

  bool IsSwitchedOn() const { return Object()->IsActiveSelf(); }
  void InitiateTrains();
  bool Teaches(int levelID) const { return levelTrains.contains(levelID); }
  /// The level will begin with its first chain again.
  void Rewind(int levelID);

  /// Shows the current chain of the level in play.
  void StartTrain();
  bool HasStarted() const { return trainStarted; }
  /// Only the current chain of the level in play is accepted.
  void ArmLesson();
  /// The player has drawn the current chain.
  void AfterTrainCheck();
  void StopTrain();

 private:
  const LevelTrain::Lesson& CurrentLesson() const;
  Vector3 PointOf(Cell cell) const;
  bool IsFingerAt(Cell cell) const;
  void MoveFinger(Cell toward, const Curve& curve, float speed);
  void StepForward();
  void StepBack();
  void Pause();

  void ShowPressed(bool pressed);
  void PushFinger();
  void RemoveToStart();
  void SetTrainStartedBoolToTrue() { trainStarted = true; }

  Weak<SceneObject> finger, pushed, clear;
  Weak<GameController> gameController;
  Weak<LevelController> levelController;
  Weak<LevelConstructor> levelConstructor;
  Weak<Label> message;
  Weak<SceneObject> trainUI;
  /// Units a frame, times the curve's value.
  float moveSpeed = 0;
  float moveBackSpeed = 0;
  Curve animationCurve;
  Curve animationCurveBack;
  /// The seconds that the curves span.
  float animTime = 20;

  /// By level index.
  std::map<int, LevelTrain> levelTrains;
  std::vector<Cell> currentPointChain;
  size_t currentPoint = 0;
  float curveTime = 0;
  /// The finger is moving, forward unless it is going back to the start.
  bool trainStarted = false;
  bool removeToStart = false;
};

}  // namespace pelluna::Fruzzle
