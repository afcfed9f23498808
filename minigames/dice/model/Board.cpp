/*
 * Runs the turns of a board game in steps that the view paces. Press begins a throw, DiceSettled
 * sends the piece off, and each Step event waits for StepDone before the next space. After the
 * last one, Stopped leads to Landed, where the space acts and may send the piece on before
 * PlayerStoppedMoving passes the turn. Meanwhile `rolling`, `playerMoving` and `waitingForInput`
 * hold off new throws. Pieces, paths and spaces refer to one another by index, so their lists must
 * keep their order during play.
 */
#include "minigames/dice/model/Board.h"

#include <algorithm>
#include <cstdlib>

namespace pelluna::Boardgame {

// The spaces and paths must be filled in first, and the starting path needs at least one space.
void Board::Init(int startingPath, int pieceCount) {
  players.assign(pieceCount, Piece{});
  for (int i = 0; i < pieceCount; ++i) {
    players[i].name = "Player" + std::to_string(i + 1);
    players[i].currentPath = startingPath;
    players[i].locationIntOnPath = 0;
    players[i].currentLocation = paths[startingPath].locations.front();
    Space& space = spaces[players[i].currentLocation];
    // Takes the first free place of four. A fifth piece gets none, and PlaceOf then answers 0 for
    // it.
    const auto place = std::find(space.playersOnSpot.begin(), space.playersOnSpot.end(), -1);
    if (place != space.playersOnSpot.end()) *place = i;
  }
}

bool Board::Press() {
  if (rolling || playerMoving || waitingForInput) return false;
  rolling = true;
  return true;
}

void Board::DiceSettled(int sum) {
  // Only the first call after a Press counts, so a throw moves a piece once.
  if (!rolling) return;
  // Set before the move, because a move of 0 passes the turn within the call and clears it again.
  playerMoving = true;
  rolling = false;
  MoveSpaces(currentPlayerTurn, sum);
}

void Board::MoveSpaces(int piece, int steps) {
  movingPiece = piece;
  if (steps > 0) MovePositiveSpaces(piece, steps);
  if (steps < 0) MoveNegativeSpaces(piece, steps);
  // A move of nothing, such as a bonus of 0, stands still and ends the turn.
  if (steps == 0) PlayerStoppedMoving();
}

void Board::MovePositiveSpaces(int index, int steps) {
  Piece& piece = players[index];
  const Path& path = paths[piece.currentPath];
  ++piece.locationIntOnPath;
  if (piece.locationIntOnPath < static_cast<int>(path.locations.size())) {
    ChangeSpot(index, path.locations[piece.locationIntOnPath]);
  } else if (path.nextPaths.size() >= 2) {
    highlightedPaths = path.nextPaths;
    waitingForInput = piece.waitingForInput = true;
    // SelectPath moves on with the same count, and the increment above then turns -1 into 0, the
    // first space of the chosen path. The fork itself uses up no step.
    piece.locationIntOnPath = -1;
    piece.distanceLeft = steps;
    events.Offer(highlightedPaths);
    return;
  } else if (path.nextPaths.size() == 1) {
    PushHistory(piece);
    piece.currentPath = path.nextPaths.front();
    piece.locationIntOnPath = 0;
    ChangeSpot(index, paths[piece.currentPath].locations.front());
  } else {
    // The end of a path that leads nowhere: the piece stays on its last space.
    events.Error(piece.name + ": null amount of paths");
    --piece.locationIntOnPath;
  }
  // The step being walked is still counted here, and StepDone takes it off on arrival. A throw of
  // 3 walks with 3, 2 and 1, and the last of these goes to its resting place.
  distance = steps;
  events.Step(index, piece.currentLocation, std::abs(steps) == 1);
}

void Board::MoveNegativeSpaces(int index, int steps) {
  Piece& piece = players[index];
  --piece.locationIntOnPath;
  if (piece.locationIntOnPath < 0) {
    if (piece.previousPaths[0] < 0) {
      // Nothing is remembered behind the start of this path: the piece stops on its first space.
      events.Error("You need to remake to board to not go backwards so much");
      piece.locationIntOnPath = 0;
      ChangeSpot(index, paths[piece.currentPath].locations.front());
      // Tells StepDone to pass the turn without Stopped and Landed, so this space does not act on
      // the piece.
      distance = 0;
      events.Step(index, piece.currentLocation, true);
      return;
    }
    piece.currentPath = piece.previousPaths[0];
    piece.locationIntOnPath = static_cast<int>(paths[piece.currentPath].locations.size()) - 1;
    // With {4, 2, -1} behind it, the piece enters path 4 at its last space and {2, -1, -1}
    // remains.
    std::shift_left(piece.previousPaths.begin(), piece.previousPaths.end(), 1);
    piece.previousPaths.back() = -1;
  }
  ChangeSpot(index, paths[piece.currentPath].locations[piece.locationIntOnPath]);
  distance = steps;
  events.Step(index, piece.currentLocation, std::abs(steps) == 1);
}

void Board::StepDone() {
  if (movingPiece < 0) return;
  if (distance == 0) {
    // Stopped short at the start of the board: the turn ends there.
    PlayerStoppedMoving();
    return;
  }
  // Counts toward 0 from either side: 3 becomes 2, and -3 becomes -2.
  distance += distance > 0 ? -1 : 1;
  if (distance != 0) return MoveSpaces(movingPiece, distance);
  events.Stopped(movingPiece);
}

void Board::Landed() {
  if (movingPiece < 0) return;
  const int index = movingPiece;
  Piece& piece = players[index];
  const Space& space = spaces[piece.currentLocation];
  switch (space.kind) {
    // The turn is not passed yet: the extra walk ends in Landed again, so the space it reaches
    // acts too.
    case SpaceKind::BonusMovement: return MoveSpaces(index, space.bonus);
    case SpaceKind::PointsBonus: ChangePoints(index, space.bonus); break;
    case SpaceKind::TeleportMovement:
      PushHistory(piece);
      piece.currentPath = space.teleportPath;
      // The target must lie on `teleportPath`, or the search gives an index past its last space.
      piece.locationIntOnPath =
          static_cast<int>(std::find(paths[space.teleportPath].locations.begin(),
                                     paths[space.teleportPath].locations.end(), space.teleportLocation) -
                           paths[space.teleportPath].locations.begin());
      ChangeSpot(index, space.teleportLocation);
      // The way back is replaced as a whole, so a later move backward follows the paths set for
      // the target.
      piece.previousPaths = space.newPreviousPaths;
      events.Teleport(index, space.teleportLocation);
      break;
    case SpaceKind::Plain: break;
  }
  // The turn passes right after a teleport is announced, and the target space does not act on the
  // piece.
  PlayerStoppedMoving();
}

void Board::SelectPath(int choice) {
  if (!waitingForInput || choice < 0 || choice >= static_cast<int>(highlightedPaths.size())) return;
  // The turn has not passed while the choice is open, so the piece on turn is the one at the fork.
  Piece& piece = players[currentPlayerTurn];
  PushHistory(piece);
  piece.currentPath = highlightedPaths[choice];
  piece.waitingForInput = false;
  waitingForInput = false;
  highlightedPaths.clear();
  events.Offer({});
  MoveSpaces(currentPlayerTurn, piece.distanceLeft);
}

void Board::ChangePoints(int index, int change) {
  // Points stop at 0: with 2 points, a change of -5 leaves 0.
  players[index].points = std::max(0, players[index].points + change);
  events.PointsChanged(index, players[index].points);
}

void Board::ChangeSpot(int index, int target) {
  Piece& piece = players[index];
  // The old place is freed first, so a piece sent to the space it stands on finds a place there
  // even when the others are taken.
  for (int& place : spaces[piece.currentLocation].playersOnSpot)
    if (place == index) place = -1;
  piece.currentLocation = target;
  auto& places = spaces[target].playersOnSpot;
  const auto free = std::find(places.begin(), places.end(), -1);
  if (free != places.end()) *free = index;
}

void Board::PushHistory(Piece& piece) {
  // Leaving path 5 with {4, 2, 7} gives {5, 4, 2}. The oldest is forgotten, so a piece can go back
  // through three paths at most.
  std::shift_right(piece.previousPaths.begin(), piece.previousPaths.end(), 1);
  piece.previousPaths[0] = piece.currentPath;
}

void Board::PlayerStoppedMoving() {
  // From here on, a late StepDone or Landed does nothing.
  movingPiece = -1;
  // After the last piece the first is on turn again: with 4 pieces, 3 leads to 0. There must be at
  // least one piece.
  currentPlayerTurn = (currentPlayerTurn + 1) % static_cast<int>(players.size());
  playerMoving = false;
  events.TurnPassed(currentPlayerTurn);
}

int Board::PlaceOf(int piece, int space) const {
  const auto& places = spaces[space].playersOnSpot;
  const auto found = std::find(places.begin(), places.end(), piece);
  return found == places.end() ? 0 : static_cast<int>(found - places.begin());
}

Vector3 Board::RestingSpot(int piece, int space) const {
  constexpr Vector3 kCorners[] = {{-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
  // Place 1 is the corner (1, 0, 1), which puts the piece 0.475 from the middle along x and z. A
  // piece without a place here gets the first corner.
  return spaces[space].position + kCorners[PlaceOf(piece, space)] * 0.475f;
}

}  // namespace pelluna::Boardgame
