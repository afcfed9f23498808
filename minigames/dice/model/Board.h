#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/math/Vector3.h"

namespace pelluna::Boardgame {

/// What a space does to the piece that stops on it.
enum class SpaceKind { Plain, BonusMovement, PointsBonus, TeleportMovement };

struct Space {
  SpaceKind kind = SpaceKind::Plain;
  Vector3 position;
  int bonus = 1;
  /// A teleport's target: the space, its path and the paths remembered behind it (-1 for none).
  int teleportPath = -1;
  int teleportLocation = -1;
  std::array<int, 3> newPreviousPaths{-1, -1, -1};
  /// The pieces standing on it, by place; -1 for an empty place.
  std::array<int, 4> playersOnSpot{-1, -1, -1, -1};
};

struct Path {
  std::vector<int> locations;
  std::vector<int> nextPaths;
};

struct Piece {
  std::string name;
  int currentPath = 0;
  int currentLocation = 0;
  /// -1 while waiting at a fork.
  int locationIntOnPath = 0;
  bool waitingForInput = false;
  int distanceLeft = 0;
  /// The paths behind, the most recent first; the way back.
  std::array<int, 3> previousPaths{-1, -1, -1};
  int points = 0;
};

/// What the board shows; every call does nothing by default.
class BoardEvents {
 public:
  virtual ~BoardEvents() = default;
  /// The piece walks to the space: to its resting place there when `last`, else through its middle. The view calls
  /// `StepDone` when it arrives.
  virtual void Step(int piece, int space, bool last) { (void)piece, (void)space, (void)last; }
  /// The piece stands still on its space; after a short wait the view calls `Landed`.
  virtual void Stopped(int piece) { (void)piece; }
  /// The piece glides to its resting place on the space.
  virtual void Teleport(int piece, int space) { (void)piece, (void)space; }
  /// Arrows on the first spaces of the offered paths, in order; none when the choice is made.
  virtual void Offer(const std::vector<int>& paths) { (void)paths; }
  virtual void TurnPassed(int nextPiece) { (void)nextPiece; }
  virtual void PointsChanged(int piece, int points) { (void)piece, (void)points; }
  virtual void Error(const std::string& message) { (void)message; }
};

/// Pieces that take turns without end along paths of spaces, by the throw of two dice.
class Board {
 public:
  explicit Board(BoardEvents& events) : events(events) {}

  /// Puts every piece on the first space of the starting path.
  void Init(int startingPath, int pieceCount);
  /// A press while no throw is in progress and no piece moves starts a throw; answers whether it did.
  bool Press();
  /// The dice have settled with this sum: the piece on turn walks.
  void DiceSettled(int sum);
  void MoveSpaces(int piece, int distance);
  void StepDone();
  void Landed();
  /// A press on an offered path's first space.
  void SelectPath(int index);
  void ChangePoints(int piece, int change);

  /// Where a piece stands on a space by its place there: at the four corners, 0.475 along each axis.
  Vector3 RestingSpot(int piece, int space) const;
  int PlaceOf(int piece, int space) const;

  BoardEvents& events;
  std::vector<Space> spaces;
  std::vector<Path> paths;
  std::vector<Piece> players;
  std::vector<int> highlightedPaths;
  int currentPlayerTurn = 0;
  bool rolling = false;
  bool playerMoving = false;
  bool waitingForInput = false;

 private:
  void MovePositiveSpaces(int piece, int distance);
  void MoveNegativeSpaces(int piece, int distance);
  void ChangeSpot(int piece, int space);
  void PushHistory(Piece& piece);
  void PlayerStoppedMoving();

  int movingPiece = -1;
  int distance = 0;
};

}  // namespace pelluna::Boardgame
