#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "minigames/mahjong/model/Constants.h"
#include "minigames/mahjong/model/Score.h"

namespace pelluna::Mahjong {

class Board;
class Piece;

inline const std::string kLeft = "left", kRight = "right", kTop = "top", kBottom = "bottom", kNone = "none";

/// The tiles that touch one tile, and on which side; the free-tile test reads its counters.
class NeighborSet {
 public:
  explicit NeighborSet(Piece& owner);

  void AddNeigbors(const Board& board);
  void AddNeighbor(const std::string& direction, Piece* piece);
  void RemoveNeighbor(const Piece* piece);
  void RemoveAllNeighbors();
  static std::string GetOppositeType(const std::string& direction);
  bool isRemovable() const { return topCount == 0 && (leftCount == 0 || rightCount == 0); }
  /// What taking the owner away would free: the sum of the old values of the neighbours that it frees.
  float valueIfRemovedOfNewlyRemovable() const;
  static bool WillNeigbourBecomeRemovable(const std::string& direction, const Piece& neighbour);

  const std::vector<Piece*>& neighbors() const { return _neighbors; }
  int leftCount = 0, rightCount = 0, topCount = 0, bottomCount = 0;

 private:
  std::vector<Piece*> GetBlocks(const std::string& direction, const Board& board) const;
  void AddNeighborAndToOther(const std::vector<Piece*>& pieces, const std::string& direction);
  void IncrementTypeCounters(const std::string& direction, bool up);

  Piece& _piece;
  std::vector<Piece*> _neighbors;
  std::vector<std::string> _types;
};

/// One tile: its face, its class, where it lies and what touches it.
class Piece {
 public:
  Piece(int numberTiles, int numberImage, float column, float row, float floor);
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;

  void setType(const std::string& image, const std::string& tile);
  std::string getType() const { return std::to_string(imageNum); }
  std::string getClass() const { return std::to_string(tileNum); }
  bool isRemovable() const { return neighborSet.isRemovable(); }
  float value() const;
  float valueOld() const;
  void HideGUI() { selected = hint = false; }

  int imageNum = 0, tileNum = 0;
  float column = 0, row = 0, floor = 0;
  NeighborSet neighborSet;
  bool selected = false, hint = false;
  /// Shown on the board: a removed tile is hidden once its burst has played.
  bool active = true;
  /// Its scene object still exists.
  bool live = true;
  static constexpr float floorValueRatio = 3.75f;
};

/// The free tiles of one face in a hint search, best first.
struct Group {
  void Add(Piece* piece);
  void Reset();
  float valueWithBonus() const { return value + (members.size() == 4 ? 80.0f : 0.0f) + (wasTwoRemoved ? 40.0f : 0.0f); }
  std::vector<Piece*> members;
  float value = 0;
  int _valueFor4OrRemoved = 0;
  bool wasTwoRemoved = false;
};

/// Finds the best free pair, and keeps it until the tiles change.
class HintPieces {
 public:
  bool FindHint(bool wasChanged, const std::vector<Piece*>& selectable);
  void AddToFaceRemovedCount(int face);
  void UndoFaceRemovedCount(int face);
  bool WasRemovedAtLeastOnce(int face) const;
  bool found() const { return obj1 && obj2; }
  /// Forgets the tiles of a board that is gone.
  void Forget();

  Piece* obj1 = nullptr;
  Piece* obj2 = nullptr;
  /// How many searches ran; a cached answer runs none.
  int searches = 0;

 private:
  std::map<int, int> _removedFaces;
  std::vector<std::unique_ptr<Group>> _groups, _groupPool;
  bool _changed = true;
  bool _found = true;
};

/// What the board shows and plays; every call does nothing by default.
class BoardEvents {
 public:
  virtual ~BoardEvents() = default;
  virtual void Built(Board&) {}
  virtual void PlayMusic() {}
  virtual void PlaySelect() {}
  virtual void PlayBlock() {}
  virtual void PlayShuffle() {}
  virtual void PlayUndo() {}
  /// "class", "type" or "tile": the last pair of a class, of a face, or any other pair.
  virtual void PlayDestroy(const std::string& kind) { (void)kind; }
  virtual void Dealt() {}
  virtual void Burst(Piece&) {}
  virtual void Expired(Piece&) {}
  virtual void Reformed(Piece&) {}
  virtual void Destroyed(Piece&) {}
  virtual void ShowPoints(const Piece& at, int points) { (void)at, (void)points; }
  virtual void ShowHint(Piece&, Piece&) {}
  virtual void MarkersChanged(Piece&) {}
  // Calls back into the game.
  virtual void ShowUndo() {}
  virtual void AddScore(int points) { (void)points; }
  virtual void UndoScore(int points) { (void)points; }
  virtual void AutoShuffle() {}
};

/// The last removed pair, which one undo puts back.
class UndoStack {
 public:
  void writeUndo(Piece* a, Piece* b, BoardEvents& events);
  void useUndo(Board& board, BoardEvents& events);
  /// The burst of the recorded pair runs on; a second later the tiles are hidden.
  void Tick(float seconds, BoardEvents& events);
  void cleanup();
  /// The pair can no longer be put back, but its burst still runs its second.
  void Close() { closed = true; }
  bool HasPair() const { return piece1 && piece2 && !closed; }
  Piece* piece1 = nullptr;
  Piece* piece2 = nullptr;

 private:
  float expiry = -1;
  bool closed = false;
};

/// The playing field of one level: its tiles, the selection, and the idle watch for hints and a stuck board.
class Board {
 public:
  explicit Board(BoardEvents& events) : events(events) {}

  void StartGame(const std::string& mode, Variable& record);
  /// Builds a layout with a tile set in place of the mode's own.
  void StartWith(const std::string& mode, Variable& record, const Layout& layout, const TileSet& set);
  void Clean();
  /// Deals the remaining faces anew; false when no deal frees a pair.
  bool Shuffle();
  bool ShuffleArray();
  int GetCountTiles() const;
  bool CheckSelect(const Piece* piece) const { return piece && piece->isRemovable(); }
  void AddSelectObject(Piece* piece);
  void DeleteSelectedTile(Piece* a, Piece* b);
  bool FindHint(bool wasShuffled);
  void UseUndo();
  bool CanUndo() const { return _undoStack.HasPair(); }
  /// The board is clear: the last pair stays removed.
  void ForgetUndo() { _undoStack.Close(); }
  Piece* GetBlockAt(float column, float row, float floor) const;
  int GetRewPoints(const std::string& kind) const;
  int GetClearAllBonus();
  /// The idle watch, while a level runs.
  void Tick(float seconds);

  const std::vector<Piece*>& Pieces() const { return arrPiece; }
  const std::vector<std::unique_ptr<Piece>>& AllPieces() const { return made; }
  const HintPieces& Hints() const { return hint; }
  Piece* FirstSelected() const { return firstObject; }

  bool enableHint = true;
  bool touchable = false;
  bool noMoves = false;
  float timeLeft = 0;
  int currentLevel = 1;
  int startTilesCount = 0;
  int undoScore = 0;
  float timeToShowHint = 0;
  std::string gameMode;
  Random random;
  /// Deals tried before the board gives up on freeing a pair.
  static constexpr int kMaxDeals = 200;

 private:
  void CreateBrick(const Layout& layout, const TileSet& set);
  void RemovePieceFromTilesArray(Piece* piece);
  void AddTileBack(Piece* piece);
  void GetRewardForDestroy();
  void Deselect();

  BoardEvents& events;
  std::vector<std::unique_ptr<Piece>> made;
  std::vector<Piece*> arrPiece;
  Piece* firstObject = nullptr;
  Piece* secondObject = nullptr;
  HintPieces hint;
  UndoStack _undoStack;
  Variable* gameData = nullptr;
};

}  // namespace pelluna::Mahjong
