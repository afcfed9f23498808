/*
 * Plays the tile-matching board: it stacks the tiles, deals their faces, removes and scores
 * matching pairs, offers hints and takes back the last removal. The board owns its tiles in
 * `made`, while `arrPiece` lists those in play, so a removed tile still exists when an undo wants
 * it. Tiles keep two-way links to their neighbours with a counter per side, and the free-tile test
 * reads those counters. A second pick of the same face goes through DeleteSelectedTile to the hint
 * counts, the undo record, the unlinking and the reward. StartWith sets a level up; Tick then
 * drives the burst, the stuck check and the hint.
 */
#include "minigames/mahjong/model/Board.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelluna::Mahjong {

// ---- NeighborSet

NeighborSet::NeighborSet(Piece& owner) : _piece(owner) {}

void NeighborSet::AddNeigbors(const Board& board) {
  for (const std::string* direction : {&kLeft, &kRight, &kTop, &kBottom})
    AddNeighborAndToOther(GetBlocks(*direction, board), *direction);
}

std::vector<Piece*> NeighborSet::GetBlocks(const std::string& direction, const Board& board) const {
  // Positions are in tile widths and come in half steps. A tile at column 1, row 1 probes column 0
  // at rows 0.5, 1 and 1.5, so a left neighbour shifted by half a tile still counts.
  const float c = _piece.column, r = _piece.row, f = _piece.floor;
  std::vector<std::pair<float, float>> probes;
  float floor = f;
  if (direction == kLeft || direction == kRight) {
    const float side = direction == kLeft ? c - 1 : c + 1;
    probes = {{side, r - 0.5f}, {side, r}, {side, r + 0.5f}};
  } else if (direction == kTop) {
    // On the floor above, any tile less than one whole step away in both directions overlaps this
    // one; with half steps that makes nine positions.
    floor = f + 1;
    probes = {{c, r},        {c - 0.5f, r - 0.5f}, {c, r - 0.5f},        {c, r + 0.5f},       {c - 0.5f, r},
              {c + 0.5f, r}, {c - 0.5f, r + 0.5f}, {c + 0.5f, r - 0.5f}, {c + 0.5f, r + 0.5f}};
  } else if (direction == kBottom) {
    floor = f - 1;
    probes = {{c, r},
              {c, r - 0.5f},
              {c, r + 0.5f},
              {c - 0.5f, r},
              {c + 0.5f, r},
              {c - 0.5f, r - 0.5f},
              {c - 0.5f, r + 0.5f},
              {c + 0.5f, r - 0.5f},
              {c + 0.5f, r + 0.5f}};
  }
  std::vector<Piece*> found;
  // Probes past the left or upper edge, or under the ground floor, are negative, and GetBlockAt
  // answers them with null.
  for (const auto& [column, row] : probes)
    if (Piece* piece = board.GetBlockAt(column, row, floor)) found.push_back(piece);
  return found;
}

void NeighborSet::AddNeighborAndToOther(const std::vector<Piece*>& pieces, const std::string& direction) {
  for (Piece* other : pieces) {
    // Both ends are entered together, so the other tile's counters are right without a search of
    // its own.
    other->neighborSet.AddNeighbor(GetOppositeType(direction), &_piece);
    AddNeighbor(direction, other);
  }
}

std::string NeighborSet::GetOppositeType(const std::string& direction) {
  if (direction == kLeft) return kRight;
  if (direction == kRight) return kLeft;
  if (direction == kTop) return kBottom;
  if (direction == kBottom) return kTop;
  return kNone;
}

void NeighborSet::AddNeighbor(const std::string& direction, Piece* piece) {
  // An old link goes first, so a piece is listed and counted once. When an undo returns two tiles
  // that touch, each of them links the other; without this step both counters would show 2.
  RemoveNeighbor(piece);
  _neighbors.push_back(piece);
  _types.push_back(direction);
  IncrementTypeCounters(direction, true);
}

void NeighborSet::RemoveNeighbor(const Piece* piece) {
  const auto at = std::find(_neighbors.begin(), _neighbors.end(), piece);
  if (at == _neighbors.end()) return;
  const auto index = at - _neighbors.begin();
  // The stored side tells which counter to lower, so this has to run before the type is erased.
  // `_neighbors` and `_types` share their indices.
  IncrementTypeCounters(_types[index], false);
  _neighbors.erase(at);
  _types.erase(_types.begin() + index);
}

void NeighborSet::RemoveAllNeighbors() {
  while (!_neighbors.empty()) {
    Piece* last = _neighbors.back();
    _neighbors.pop_back();
    _types.pop_back();
    // The other tile drops its own entry and does not call back, so the loop ends after one pass.
    // The pops above skip the counters, which is why they are zeroed at the end.
    last->neighborSet.RemoveNeighbor(&_piece);
  }
  leftCount = rightCount = topCount = bottomCount = 0;
}

void NeighborSet::IncrementTypeCounters(const std::string& direction, bool up) {
  const int step = up ? 1 : -1;
  if (direction == kLeft) leftCount += step;
  if (direction == kRight) rightCount += step;
  if (direction == kTop) topCount += step;
  if (direction == kBottom) bottomCount += step;
}

// Adds up valueOld(), which reads counters alone. Using value() here would lead on from neighbour
// to neighbour.
float NeighborSet::valueIfRemovedOfNewlyRemovable() const {
  float sum = 0;
  for (size_t i = 0; i < _neighbors.size(); ++i)
    if (WillNeigbourBecomeRemovable(_types[i], *_neighbors[i])) sum += _neighbors[i]->valueOld();
  return sum;
}

// `direction` is the side of the owner on which the neighbour lies. A left neighbour has the owner
// on its right, so a right count of 1 means the owner is all that blocks that side; the left count
// of at least 1 means it was not free before. Tiles above the owner give false.
bool NeighborSet::WillNeigbourBecomeRemovable(const std::string& direction, const Piece& neighbour) {
  const NeighborSet& n = neighbour.neighborSet;
  if (direction == kBottom) return n.rightCount == 0 || (n.rightCount == 1 && n.leftCount == 0);
  if (direction == kLeft) return n.topCount == 0 && n.leftCount >= 1 && n.rightCount == 1;
  if (direction == kRight) return n.topCount == 0 && n.rightCount >= 1 && n.leftCount == 1;
  return false;
}

// ---- Piece

Piece::Piece(int numberTiles, int numberImage, float column, float row, float floor)
    : imageNum(numberImage), tileNum(numberTiles), column(column), row(row), floor(floor), neighborSet(*this) {}

void Piece::setType(const std::string& image, const std::string& tile) {
  imageNum = std::stoi(image);
  tileNum = std::stoi(tile);
}

// Ranks a tile for hints by height plus what its removal frees: on floor 2, freeing nothing, it is
// worth 2 * 3.75 = 7.5.
float Piece::value() const { return floorValueRatio * floor + neighborSet.valueIfRemovedOfNewlyRemovable(); }

// Counts the links below and beside the tile, not those above: floor 1 with one tile below and one
// to the left gives 3.75 + 1 + 1 = 5.75.
float Piece::valueOld() const {
  return floorValueRatio * floor + neighborSet.bottomCount + neighborSet.leftCount + neighborSet.rightCount;
}

// ---- Group and HintPieces

void Group::Add(Piece* piece) {
  members.push_back(piece);
  std::stable_sort(members.begin(), members.end(), [](Piece* a, Piece* b) { return a->value() > b->value(); });
  // With three free tiles one must stay behind, so the best two count. Values 5, 3 and 4 run 5, 8,
  // then 5 + 4 = 9; a fourth tile worth 2 makes it 11.
  if (members.size() == 3)
    value = members[0]->value() + members[1]->value();
  else
    value += piece->value();
}

void Group::Reset() {
  members.clear();
  value = 0;
  _valueFor4OrRemoved = 0;
  wasTwoRemoved = false;
}

bool HintPieces::FindHint(bool wasChanged, const std::vector<Piece*>& selectable) {
  // The cached answer ignores `selectable`. A removal, an undo or Forget() sets `_changed`; a new
  // deal changes faces without any of these, so the caller has to pass `wasChanged`.
  if (!wasChanged && !_changed) return _found;
  ++searches;
  _changed = false;
  _found = false;
  obj1 = obj2 = nullptr;
  for (auto& group : _groups) {
    group->Reset();
    _groupPool.push_back(std::move(group));
  }
  _groups.clear();
  std::map<int, Group*> groupsPerFace;
  // Owns the groups in the order in which their faces first turn up, so ties later fall to tile
  // order and not to face number. The map's plain pointers survive growth of this vector, since
  // moving a unique_ptr leaves the group where it is.
  std::vector<std::pair<int, std::unique_ptr<Group>>> inOrder;
  for (Piece* piece : selectable) {
    Group*& group = groupsPerFace[piece->imageNum];
    if (!group) {
      std::unique_ptr<Group> taken;
      if (_groupPool.empty()) {
        taken = std::make_unique<Group>();
      } else {
        taken = std::move(_groupPool.back());
        _groupPool.pop_back();
        taken->Reset();
      }
      group = taken.get();
      inOrder.emplace_back(piece->imageNum, std::move(taken));
    }
    group->Add(piece);
  }
  for (auto& [face, group] : inOrder) {
    if (group->members.size() >= 2) {
      group->wasTwoRemoved = WasRemovedAtLeastOnce(face);
      _groups.push_back(std::move(group));
    } else {
      group->Reset();
      _groupPool.push_back(std::move(group));
    }
  }
  // The bonuses usually outweigh the values: four free tiles worth 6 score 86, ahead of a pair
  // worth 20 whose face was removed before, at 60.
  std::stable_sort(_groups.begin(), _groups.end(),
                   [](const auto& a, const auto& b) { return a->valueWithBonus() > b->valueWithBonus(); });
  _found = !_groups.empty();
  if (_found) {
    obj1 = _groups.front()->members[0];
    obj2 = _groups.front()->members[1];
  }
  return _found;
}

void HintPieces::AddToFaceRemovedCount(int face) {
  _changed = true;
  ++_removedFaces[face];
}

// Reverses one AddToFaceRemovedCount, which runs once per pair and not per tile. A count back at 0
// no longer earns the bonus.
void HintPieces::UndoFaceRemovedCount(int face) {
  _changed = true;
  --_removedFaces[face];
}

bool HintPieces::WasRemovedAtLeastOnce(int face) const {
  const auto at = _removedFaces.find(face);
  return at != _removedFaces.end() && at->second > 0;
}

// Groups and hint hold plain pointers to tiles, so this must run before the board destroys them.
void HintPieces::Forget() {
  obj1 = obj2 = nullptr;
  for (auto& group : _groups) {
    group->Reset();
    _groupPool.push_back(std::move(group));
  }
  _groups.clear();
  _changed = true;
}

// ---- UndoStack

void UndoStack::writeUndo(Piece* a, Piece* b, BoardEvents& events) {
  // One pair can be undone at a time, so the pair before it is given up for good here, before its
  // pointers are overwritten. After an undo both are null and nothing is destroyed.
  for (Piece* before : {piece1, piece2})
    if (before && before->live) {
      before->live = before->active = false;
      events.Destroyed(*before);
    }
  piece1 = a;
  piece2 = b;
  closed = false;
  for (Piece* piece : {a, b}) {
    piece->HideGUI();
    events.MarkersChanged(*piece);
    events.Burst(*piece);
  }
  expiry = 1;
}

void UndoStack::Tick(float seconds, BoardEvents& events) {
  // A negative expiry means that no burst is running.
  if (expiry < 0) return;
  expiry -= seconds;
  if (expiry > 0) return;
  expiry = -1;
  for (Piece* piece : {piece1, piece2})
    if (piece && piece->live) {
      // Hides the tile but leaves it `live`, so an undo after the burst can still bring it back.
      piece->active = false;
      events.Expired(*piece);
    }
}

// The board must list both tiles again before this call, or two that touch would not find each
// other. The cleanup at the end makes a second undo impossible.
void UndoStack::useUndo(Board& board, BoardEvents& events) {
  events.PlayUndo();
  for (Piece* piece : {piece1, piece2})
    if (piece && piece->live) {
      piece->neighborSet.AddNeigbors(board);
      piece->active = true;
      events.Reformed(*piece);
    }
  cleanup();
}

void UndoStack::cleanup() {
  piece1 = piece2 = nullptr;
  expiry = -1;
  closed = false;
}

// ---- Board

void Board::StartGame(const std::string& mode, Variable& record) {
  const bool quick = mode == kModeQuick;
  // Target mode plays its own tiles on the classic layout; an unknown mode gets the classic tiles
  // and layout.
  const TileSet& set = mode == kModeQuick ? QuickTiles() : mode == kModeTarget ? TargetTiles() : ClassicTiles();
  StartWith(mode, record, quick ? QuickPuzzle() : ClassicPuzzle(), set);
}

void Board::StartWith(const std::string& mode, Variable& record, const Layout& layout, const TileSet& set) {
  Clean();
  gameMode = mode;
  record.gameType = mode;
  // The record is kept by address and written again by GetClearAllBonus, so it has to outlive the
  // level.
  gameData = &record;
  touchable = true;
  events.PlayMusic();
  CreateBrick(layout, set);
  firstObject = secondObject = nullptr;
  ShuffleArray();
  // Depends on `gameMode`, set above: in target mode just the target tiles are counted.
  startTilesCount = GetCountTiles();
  events.Built(*this);
}

// Drops the pointers held by the undo record, the hint and the selection before `made` destroys
// the tiles.
void Board::Clean() {
  _undoStack.cleanup();
  hint.Forget();
  arrPiece.clear();
  firstObject = secondObject = nullptr;
  for (auto& piece : made) piece->live = piece->active = false;
  made.clear();
}

void Board::CreateBrick(const Layout& layout, const TileSet& set) {
  // `u` counts down the repeats of a face: 3, 2, 1, 0 gives it to four tiles before `x` moves on.
  // `x` runs from 0 to 8, so `i` reaches the next class after 9 * 4 = 36 tiles.
  int i = 0, x = 0, u = kCountUseTile;
  // The first floor sets the size for all floors, so the others must not be smaller.
  const size_t rows = layout.empty() ? 0 : layout[0].size();
  const size_t columns = rows == 0 ? 0 : layout[0][0].size();
  for (size_t f = 0; f < layout.size(); ++f)
    for (size_t j = 0; j < rows; ++j)
      for (size_t k = 0; k < columns; ++k) {
        if (layout[f][j][k] != kMarkerTile) continue;
        // A layout holds no more tiles than its set has faces for; a larger one repeats the last class.
        const size_t row = std::min<size_t>(i, set.classes.size() - 1);
        made.push_back(
            std::make_unique<Piece>(set.classes[row], set.faces[row][x], k * 0.5f, j * 0.5f, static_cast<float>(f)));
        Piece* piece = made.back().get();
        arrPiece.push_back(piece);
        // Finds the tiles placed so far; later ones add themselves to this tile as they arrive.
        piece->neighborSet.AddNeigbors(*this);
        if (u > 0) {
          --u;
        } else {
          u = kCountUseTile;
          if (x < kCountTileForOneClass) {
            ++x;
          } else {
            x = 0;
            ++i;
          }
        }
      }
}

bool Board::Shuffle() {
  events.PlayShuffle();
  return ShuffleArray();
}

// Deals by swapping face and class together between tiles that stay where they are, so the
// neighbour links remain valid. Repeats until a free pair turns up or kMaxDeals is reached.
bool Board::ShuffleArray() {
  const int n = static_cast<int>(arrPiece.size());
  for (int deal = 0; deal < kMaxDeals; ++deal) {
    for (int size = n; size >= 1; --size) {
      const int a = size - 1;
      // The draw includes 1, which would name the tile past the end.
      const int b = std::min(size - 1, static_cast<int>(random.Value() * static_cast<float>(size)));
      const std::string imageA = arrPiece[a]->getType(), tileA = arrPiece[a]->getClass();
      arrPiece[a]->setType(arrPiece[b]->getType(), arrPiece[b]->getClass());
      arrPiece[b]->setType(imageA, tileA);
    }
    // Fewer than three tiles pass even without a free pair, and an empty board passes on its first
    // deal.
    if (FindHint(true) || arrPiece.size() < 3) {
      noMoves = false;
      events.Dealt();
      return true;
    }
  }
  // The tiles left cannot be dealt into a free pair, such as four stacked on one another.
  noMoves = true;
  events.Dealt();
  return false;
}

// The tiles still to clear: all in classic and quick mode, those of kTargetClass in target mode.
// An unknown mode gives 0, which also keeps the idle watch off.
int Board::GetCountTiles() const {
  if (gameMode == kModeClassic || gameMode == kModeQuick) return static_cast<int>(arrPiece.size());
  if (gameMode == kModeTarget)
    return static_cast<int>(std::count_if(arrPiece.begin(), arrPiece.end(), [](const Piece* piece) {
      return piece->getClass() == std::to_string(kTargetClass);
    }));
  return 0;
}

void Board::Deselect() {
  if (firstObject) {
    firstObject->selected = false;
    events.MarkersChanged(*firstObject);
  }
  firstObject = secondObject = nullptr;
}

void Board::AddSelectObject(Piece* piece) {
  if (!piece) return;
  // A blocked tile also cancels the earlier choice.
  if (!CheckSelect(piece)) {
    events.PlayBlock();
    Deselect();
    return;
  }
  if (!firstObject) {
    firstObject = piece;
    piece->selected = true;
    events.MarkersChanged(*piece);
    events.PlaySelect();
    return;
  }
  if (firstObject == piece) {
    Deselect();
    return;
  }
  if (firstObject->getType() == piece->getType()) {
    if (secondObject) return;
    secondObject = piece;
    Piece* first = firstObject;
    // Cleared before the removal, so its events do not meet a removed tile as the selection.
    firstObject = secondObject = nullptr;
    first->selected = false;
    DeleteSelectedTile(first, piece);
    return;
  }
  // A different face cancels the first choice and does not become the new one.
  Deselect();
}

// The order matters: the reward reads the pair from the undo record and compares it with the tiles
// left, so the pair must be recorded and off the list by then, or it would match itself.
void Board::DeleteSelectedTile(Piece* a, Piece* b) {
  timeToShowHint = 0;
  events.ShowUndo();
  hint.AddToFaceRemovedCount(a->imageNum);
  _undoStack.writeUndo(a, b, events);
  RemovePieceFromTilesArray(a);
  RemovePieceFromTilesArray(b);
  GetRewardForDestroy();
}

void Board::RemovePieceFromTilesArray(Piece* piece) {
  arrPiece.erase(std::remove(arrPiece.begin(), arrPiece.end(), piece), arrPiece.end());
  piece->neighborSet.RemoveAllNeighbors();
}

bool Board::FindHint(bool wasShuffled) {
  std::vector<Piece*> free;
  for (Piece* piece : arrPiece)
    if (CheckSelect(piece)) free.push_back(piece);
  return hint.FindHint(wasShuffled, free);
}

void Board::UseUndo() {
  // Nothing is recorded after an undo, or once the board has been cleared.
  if (!_undoStack.HasPair()) return;
  // Reads the pair before useUndo clears the record.
  hint.UndoFaceRemovedCount(_undoStack.piece1->imageNum);
  AddTileBack(_undoStack.piece1);
  AddTileBack(_undoStack.piece2);
  _undoStack.useUndo(*this, events);
  // A tile chosen while the pair was away may lie under it or between it and another again.
  if (firstObject && !CheckSelect(firstObject)) Deselect();
  timeToShowHint = 0;
  events.UndoScore(undoScore);
}

void Board::AddTileBack(Piece* piece) {
  if (!piece || !piece->live) return;
  piece->selected = false;
  if (std::find(arrPiece.begin(), arrPiece.end(), piece) == arrPiece.end()) arrPiece.push_back(piece);
}

Piece* Board::GetBlockAt(float column, float row, float floor) const {
  if (column < 0 || row < 0 || floor < 0) return nullptr;
  // Comparing floats exactly works because halves have exact binary values. Removed tiles are off
  // the list and leave a gap here.
  for (Piece* piece : arrPiece)
    if (piece->column == column && piece->row == row && piece->floor == floor) return piece;
  return nullptr;
}

void Board::GetRewardForDestroy() {
  const Piece* p = _undoStack.piece2;
  // Starts from the rarest case and steps down: class stays if no tile of it is left, type if the
  // class lives on without this face, tile if the face is still there.
  std::string kind = kRewClass;
  if (std::any_of(arrPiece.begin(), arrPiece.end(), [&](const Piece* t) { return t->tileNum == p->tileNum; }))
    kind = kRewType;
  if (kind == kRewType &&
      std::any_of(arrPiece.begin(), arrPiece.end(), [&](const Piece* t) { return t->imageNum == p->imageNum; }))
    kind = kRewTile;
  events.PlayDestroy(kind);
  const int points = GetRewPoints(kind);
  events.ShowPoints(*p, points);
  undoScore = points;
  events.AddScore(points);
}

int Board::GetRewPoints(const std::string& kind) const {
  int points = Score::PointsForPair(gameMode);
  if (kind == kRewType) points += Score::PointsForType(gameMode, kDifficulty);
  // Clearing a class clears its last face too, so it earns the type points as well.
  if (kind == kRewClass)
    points += Score::PointsForClass(gameMode, kDifficulty) + Score::PointsForType(gameMode, kDifficulty);
  return points;
}

int Board::GetClearAllBonus() {
  if (gameData) gameData->gameCompleted = true;
  // Whole seconds count: 61.9 left becomes 61.
  const float seconds = static_cast<float>(static_cast<int>(timeLeft));
  return Score::PointsForWin(gameMode, startTilesCount, kDifficulty, currentLevel) +
         Score::GetTimeBonus(gameMode, seconds, startTilesCount, kDifficulty);
}

void Board::Tick(float seconds) {
  _undoStack.Tick(seconds, events);
  if (GetCountTiles() < 1 || noMoves) return;
  timeToShowHint += seconds;
  // The integer division 10 / 10 gives one idle second before the check. The cached search makes
  // repeats cheap, and `noMoves` stops the watch until a deal succeeds.
  if (timeToShowHint >= static_cast<float>(kTimeToShowHint / 10) && !FindHint(false)) {
    noMoves = true;
    events.AutoShuffle();
    return;
  }
  if (timeToShowHint > static_cast<float>(kTimeToShowHint)) {
    // Restarts the wait even with hints off, so an idle player gets the hint again after another
    // ten seconds.
    timeToShowHint = 0;
    if (enableHint && hint.found()) {
      hint.obj1->hint = hint.obj2->hint = true;
      events.ShowHint(*hint.obj1, *hint.obj2);
    }
  }
}

}  // namespace pelluna::Mahjong
