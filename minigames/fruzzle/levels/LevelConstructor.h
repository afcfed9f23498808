#pragma once

#include "engine/scene/Component.h"
#include "minigames/fruzzle/levels/Levels.h"
#include "minigames/fruzzle/model/Piece.h"

namespace pelluna {
class Template;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Dirt;
class GameController;
class GameUIController;
class LevelController;
class Levels;
class Train;

/// Builds a level of the rules, and shows its pieces. They are its children, so its object is the board's space.
class LevelConstructor : public Component {
 public:
  static void Describe(Type<LevelConstructor>& type);
  void OnCreate() override;

  void CreateLevel(int levelID);
  void DestroyLevel();

  /// The object that shows a piece of the rules.
  Weak<SceneObject> Show(const Ref<Piece>& piece);
  Weak<Dirt> ShowDirt(Cell cell);
  Vector3 WorldPosition(Cell cell) const;

 private:
  void SetBackground(int levelID);
  void SetValuesUI();
  void CreateSquares();
  const Ref<Template>& LookOf(const Piece& piece) const;
  Weak<SceneObject> Place(const Ref<Template>& look, Vector2 at, float depth);

  Weak<GameController> gameController;
  Weak<LevelController> levelController;
  Weak<GameUIController> gameUIController;
  Weak<Levels> levels;
  Weak<Train> train;
  Ref<Template> redBerry, yellowBerry, greenBerry, purpleBerry, blueBerry;
  Ref<Template> box, box1, square1, square2, dirt, cup, bug;
  Weak<SceneObject> background1, background2, background3;
  float scaler = kCellPitch;

  int currentLevel = 0;
  bool squaresCreated = false;
  /// Pieces are named after their cells while a level is built.
  bool building = false;
};

}  // namespace pelluna::Fruzzle
