#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/math/Random.h"
#include "minigames/fruzzle/Constants.h"
#include "minigames/fruzzle/model/Chain.h"
#include "minigames/fruzzle/model/Level.h"
#include "minigames/fruzzle/model/Settler.h"

namespace pelluna::Fruzzle {

/// What the rules tell whoever shows them. Each call does nothing unless overridden.
class PuzzleEvents {
 public:
  virtual void OnPieceAdded(const Ref<Piece>&) {}
  /// A piece pops; what shows it may linger for its splash.
  virtual void OnPiecePopped(const Ref<Piece>&, bool /*byBonus*/) {}
  /// Gone at once: a collected cup, a removed bug, a replaced piece, a cleared board.
  virtual void OnPieceRemoved(const Ref<Piece>&) {}
  virtual void OnDirtAdded(Cell) {}
  virtual void OnDirtCleared(Cell) {}
  /// Gone at once, with the board.
  virtual void OnDirtRemoved(Cell) {}
  virtual void OnSound(std::string_view /*name*/) {}
  /// The value of each piece of a pop, in chain order.
  struct Scored {
    Cell cell;
    int value = 0;
  };
  virtual void OnScored(const std::vector<Scored>&) {}
  virtual void OnMovesChanged() {}
  virtual void OnScoreChanged() {}
  /// `counted`: the goal counts pieces, and its text shows how many of them.
  virtual void OnGoalChanged(bool /*counted*/) {}
  /// After the second round of settling that follows a move.
  virtual void OnBoardAtRest() {}

 protected:
  ~PuzzleEvents() = default;
};

/// The rules of the berry chain puzzle: the board, the chain, the pop and its score, the settling that follows, and
/// the counters of the level. It draws from a generator of its own, so that a seed gives the same game everywhere.
/// Time passes only through `BeginFrame` and `EndFrame`.
class Puzzle : private Settler::Game {
 public:
  enum class Outcome { Playing, Won, Lost };

  explicit Puzzle(PuzzleEvents& events) : events(events) {}
  Puzzle(const Puzzle&) = delete;

  /// Builds a level of the table on an empty board.
  void BuildLevel(int levelID);
  /// Takes every piece and tile off, at once.
  void ClearBoard();
  /// A berry of a kind of the table, or a cup, entered in its cell `up` units above it. None for any other kind.
  Ref<Piece> CreateBerry(ElementType kind, Cell cell, float up = 0);
  /// Puts a berry or cup in place of whatever is in the cell.
  void Replace(Cell cell, ElementType kind);

  /// Whether a chain can be drawn now.
  bool AcceptsInput() const { return canMatch && !settler.IsSettling(); }
  /// Target correction, and between moves the stragglers and the gaps.
  void BeginFrame(float seconds);
  /// The pointer is over this berry. True if the chain changed.
  bool Touch(Cell cell);
  /// The pointer is let go: the chain pops or is dropped. True if it popped.
  bool Release();
  /// The wait for the splash and the phases of settling.
  void EndFrame(float seconds);
  /// Runs frames of `seconds` until the board takes input again, at most `frames` of them. True if it does.
  bool Settle(float seconds = 1.0f / 60, int frames = 100000);

  /// The end check, after every move.
  Outcome Check() const;
  /// The bonus for the moves left, which a won level adds to the score.
  int AddMovesBonus();

  const Chain& CurrentChain() const { return chain; }
  int LevelIndex() const override { return levelID; }
  LevelType Type() const { return levelType; }
  ElementType RandomKind();
  /// The value of a piece at a place in the chain.
  int ValueOf(const Piece& piece, int position) const;

  Board board;
  Random random;

  /// The layer of each kind of berry, and of the cup, whose equality makes pieces chain.
  std::array<int, 7> colors{0, 1, 2, 3, 4, -1, 6};
  /// Units a second.
  float speed = 10;
  /// The wait from a pop to the fall.
  float splashSeconds = 0;
  float bonusSplashSeconds = 0;
  float pointMult = 0.1f;
  /// The length of chain that earns a bonus.
  int gameplayBonusAppear = 7;

  /// The level's goal, and the progress toward it.
  int maxPoints = 0;
  int levelPoints = 0;
  /// Moves left.
  int steps = 0;
  int lives = Constants::COUNT_OF_LIVES;
  int scores = 0;
  bool isBonus = false;
  bool hasBugs = false;
  /// Moves until a refill brings a cup, and the cups that refills have brought on this level.
  int countOfSplashes = 0;
  int countOfAddingItems = 0;
  int bonusWaitTimer = kMovesPerBonus;
  /// Only the tutorial's chain is accepted: the pieces in these cells, in this order.
  bool trainIsActive = false;
  std::vector<Cell> lesson;

  static constexpr int kMovesPerBonus = 5;
  static constexpr int kPointsPerMoveLeft = 10;

 private:
  Pieces CreateRefill() override;
  void OnCupCollected(const Ref<Piece>& cup) override;
  void OnBoardAtRest() override { events.OnBoardAtRest(); }

  const Level& CurrentLevel() const;
  Ref<Piece> CreatePiece(Piece::Kind kind, int look, Cell cell, float depth, float up = 0);
  void CreateDirt(Cell cell);
  void Fill(Cell cell, ElementType first, ElementType second, bool withStartCup);
  ElementType AnyBut(ElementType excluded);
  int DrawMovesUntilCup();
  std::optional<int> DrawStartCupColumn();
  std::optional<int> DrawCupColumn();
  bool MatchesLesson(const Pieces& pieces) const;

  void Pop(Pieces pieces);
  void CreateBonuses(const Pieces& pieces);
  Pieces ClearBonusLines(Pieces& pieces);
  void RemoveBugsBeside(const Pieces& pieces);
  void Score(const Pieces& pieces);
  void ClearDirtUnder(const Pieces& pieces);
  void CountTowardGoal();
  void MoveBerriesDown();

  PuzzleEvents& events;
  Chain chain;
  Settler settler{board, *this};
  int levelID = 0;
  LevelType levelType = LevelType::Points;
  /// False from a pop until the fall begins.
  bool canMatch = true;
  /// Seconds until the fall after a pop.
  std::optional<float> fallIn;
};

}  // namespace pelluna::Fruzzle
