#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "minigames/fruzzle/levels/Level.h"

namespace pelluna {
class Template;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Berry;
class GameController;
class GameUIController;
class LevelController;
class Levels;
class Train;

/// Turns a level into pieces. They are its children, so its object is the board's space.
class LevelConstructor : public Component {
 public:
  static void Describe(Type<LevelConstructor>& type);

  void CreateLevel(int levelID);
  void DestroyLevel();
  /// A berry or a cup that is entered in its cell, and stands `up` units above it. None for any other kind.
  Weak<Berry> CreateBerry(ElementType kind, Cell cell, float up = 0);

  /// The level that was built last.
  const Level& CurrentLevel() const;
  ElementType RandomKind() const;
  /// How many moves pass before a refill brings the next cup.
  int DrawMovesUntilCup() const;
  Vector3 WorldPosition(Cell cell) const;

 private:
  struct Colors;

  void SetBackground(int levelID);
  void SetValuesUI();
  std::optional<int> DrawStartCupColumn() const;
  void CreateSquares();
  void Fill(Cell cell, const Colors& colors, bool withStartCup);
  void CreateDirt(Cell cell);
  Weak<SceneObject> CreatePiece(const Ref<Template>& look, Cell cell, float depth, float up = 0);
  Weak<SceneObject> Place(const Ref<Template>& look, Cell cell, float depth, float up = 0);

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
};

}  // namespace pelluna::Fruzzle
