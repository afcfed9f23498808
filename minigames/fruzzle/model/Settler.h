#pragma once

#include <optional>

#include "minigames/fruzzle/model/Board.h"
#include "minigames/fruzzle/model/FreeCells.h"

namespace pelluna::Fruzzle {

/// Brings a board to rest after a pop, in four phases: fall, side slides, slides under obstacles and refill. A phase
/// begins with a pass that moves pieces in the grid at once, and lasts until those pieces have arrived on screen.
/// Every move gets two rounds of them.
class Settler {
 public:
  /// What settling needs of the game.
  class Game {
   public:
    virtual int LevelIndex() const = 0;
    /// Creates pieces above the empty tops of the columns, with their targets.
    virtual Pieces CreateRefill() = 0;
    virtual void OnCupCollected(const Ref<Piece>& cup) = 0;
    virtual void OnBoardAtRest() = 0;

   protected:
    ~Game() = default;
  };

  Settler(Board& board, Game& game) : board(board), game(game) {}

  /// Forgets whatever was under way, for a new board.
  void Reset();
  bool IsSettling() const { return movingBerriesDown || movingBerriesSide || movingBerriesBoxes || addingBerries; }

  /// Cups may slide once in the next fall pass.
  void LetCupsSlide() { cupsCanBeMoved = true; }
  void OnPop(Pieces clearedByBonus);
  /// The fall pass, with which settling begins.
  void MoveBerriesDown();

  /// Aims pieces at their own row if their target is more than `tolerance` away from it.
  void CheckPositions(float tolerance = 0.01f);
  /// Between moves: finishes the ways of stragglers, and lets pieces fall into gaps.
  void StepIdle(float distance);
  /// Runs the phases for one frame, in which a piece moves by `distance`.
  void Step(float distance);

 private:
  void MoveCupsForItemLevel();
  void DropBerries();
  void MoveBerriesSide();
  std::optional<FreeCells> CheckCellsUnderBoxes();
  void MoveBerriesUnderBoxes(const FreeCells& free);
  Cell SourceFor(Cell free, int place, int freeInColumn) const;
  void AddBerriesAfterMove();
  void CheckEmptyTilesUnderBerries();

  void StepFall(float distance);
  void StepSide(float distance);
  void StepBoxes(float distance);
  void StepRefill(float distance);

  void Slide(Cell from, Cell to, Pieces& moving);
  bool Advance(Pieces& moving, float distance, bool collectCups = true);
  bool CollectIfHome(Piece* piece);
  bool CollectBottomRow();

  Board& board;
  Game& game;

  bool movingBerriesDown = false;
  bool movingBerriesSide = false;
  bool movingBerriesBoxes = false;
  bool addingBerries = false;
  Pieces movableBerries;
  Pieces movableBerries2;
  Pieces movingBerriesUnderBoxes;
  Pieces addedBerries;

  Pieces bonusedBerriesSplashed;
  bool cupsCanBeMoved = true;
  /// One more round is due before the board counts as resting.
  bool moveDownAfterMovedCups = false;
  /// Whether any piece has moved or appeared since free cells last made the phases start over.
  bool progressed = false;
  int corrections = 0;
};

}  // namespace pelluna::Fruzzle
