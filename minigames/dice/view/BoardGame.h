#pragma once

#include <vector>

#include "core/math/Random.h"
#include "engine/scene/Component.h"
#include "minigames/dice/model/Board.h"
#include "minigames/dice/model/Faces.h"
#include "minigames/frame/GameView.h"

namespace pelluna {
class Animator;
}  // namespace pelluna

namespace pelluna::Boardgame {

class BoardManager;

/// A space of the board. The plain space does nothing when a piece stops on it.
class LocationBoardGame : public Component {
 public:
  static void Describe(Type<LocationBoardGame>& type);
};

/// Moves the piece that stops on it `bonus` spaces further, or back when negative.
class BonusMovementSpace : public LocationBoardGame {
 public:
  static void Describe(Type<BonusMovementSpace>& type);
  int bonus = 1;
};

/// Changes the points of the piece that stops on it, never below 0.
class PointsBonusSpace : public LocationBoardGame {
 public:
  static void Describe(Type<PointsBonusSpace>& type);
  int bonus = 1;
};

/// Sends the piece that stops on it to another space, with a new memory of the paths behind it.
class TeleportMovementSpace : public LocationBoardGame {
 public:
  static void Describe(Type<TeleportMovementSpace>& type);
  Weak<SceneObject> teleportLocation;
  Weak<SceneObject> teleportPath;
  std::vector<Weak<SceneObject>> newPreviousPaths;
};

/// An ordered run of spaces, and the paths that may follow its last one.
class PathBoardGame : public Component {
 public:
  static void Describe(Type<PathBoardGame>& type);
  std::vector<Weak<SceneObject>> locations;
  std::vector<Weak<SceneObject>> nextPaths;
};

/// A six-sided die of the board, read by the nearest face and settled by its speed.
class Die : public Component {
 public:
  static void Describe(Type<Die>& type);
  void OnCreate() override;
  int ReadFace() const;
  /// How many dots are drawn on the face that looks up, 0 when it leans too far for one to.
  int DotsShownUp() const;
  bool rolling = true;
  bool checkingRolling = false;
  float checkAt = 0;

 private:
  float size = 0.8f;
};

/// Throws the board's dice: two of six sides, one after another, each pushed 2 to 5 toward the target.
class DiceManager : public GameView {
 public:
  static void Describe(Type<DiceManager>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void Start() override;
  void Update() override;

  void ClearDice();
  void Roll(const std::string& notation);
  bool IsRolling();
  /// The sum of the faces of the dice in play.
  int Value() const;
  bool Rolling() const { return rolling; }
  const std::vector<Weak<Die>>& ActiveDice() const { return activeDie; }

 private:
  Weak<SceneObject> spawnPoint, rollTarget;
  std::vector<Weak<Die>> d6s;
  float rollSpeed = 0.15f;
  std::vector<Weak<Die>> activeDie, rollQueue, rollingDice;
  bool rolling = false;
  float rollTime = 0;
  Random random;
};

/// A piece of the board.
class PlayerBoardGame : public Component {
 public:
  static void Describe(Type<PlayerBoardGame>& type);

  /// The animator among its children, whose "SpeedMultiplier" is 4 while it walks and 0 while it stands.
  Weak<Animator> anim;
  void SetWalking(bool walking);
};

/// Runs the turns: a press throws the dice, the piece on turn walks their sum, choosing at forks by a press on an
/// arrowed space, and the turn passes. The game has no end.
class BoardManager : public Component, private BoardEvents {
 public:
  static void Describe(Type<BoardManager>& type);
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  Board board{*this};

 private:
  void Step(int piece, int space, bool last) override;
  void Stopped(int piece) override;
  void Teleport(int piece, int space) override;
  void Offer(const std::vector<int>& paths) override;
  void TurnPassed(int nextPiece) override;
  void Error(const std::string& message) override;

  Routine MoveSpace(int piece, Vector3 target);
  Routine Land(int piece);
  Routine Glide(int piece, Vector3 target);
  Routine FaceCamera(int piece);
  int SpaceIndex(const Weak<SceneObject>& object) const;
  int PathIndex(const Weak<SceneObject>& object) const;
  Vector3 SpacePosition(int space) const;

  Weak<SceneObject> startingPath;
  std::vector<Weak<PlayerBoardGame>> players;
  std::vector<Weak<SceneObject>> arrows;
  Weak<DiceManager> diceManager;
  std::vector<Weak<SceneObject>> spaceObjects;
  std::vector<Weak<SceneObject>> pathObjects;
};

}  // namespace pelluna::Boardgame
