/*
 * Runs a level from its first fill to its end check. A move goes through Release to Pop, which
 * gathers all that goes, scores it and starts the wait in fallIn; EndFrame counts that down and
 * hands over to the settler, which calls back for refills and collected cups. Input is blocked by
 * canMatch during the wait and by the settler during the fall. The draws share one generator, so
 * adding, dropping or reordering one changes the game that a seed gives.
 */
#include "minigames/fruzzle/model/Puzzle.h"

#include <algorithm>

namespace pelluna::Fruzzle {

namespace {

constexpr size_t kShortestChain = 3;

constexpr float kBerryDepth = 0;
constexpr float kCupAndBugDepth = 1;
constexpr float kBoxDepth = 2;

constexpr int kFirstBonusLevel = 3;
constexpr Cell kFirstBonusCell{5, 2};
/// Its grid is taken up by the colours of the tutorial, so its rot is listed here.
constexpr int kFirstDirtLevel = 5;
// Nine tiles, as many as the goal in the level's plan, so all of them must be cleared.
constexpr Cell kSixLevelDirts[] = {{2, 3}, {2, 4}, {2, 6}, {3, 3}, {3, 5}, {3, 6}, {4, 3}, {4, 4}, {4, 6}};
constexpr int kFirstCupLevel = 12;
constexpr int kSecondCupLevel = 13;

constexpr float kLessonTolerance = 1e-10f;

}  // namespace

// Building

const Level& Puzzle::CurrentLevel() const { return LevelTable().at(levelID); }

ElementType Puzzle::RandomKind() {
  return static_cast<ElementType>(random.Next(static_cast<int>(CurrentLevel().berriesTypes.size())));
}

ElementType Puzzle::AnyBut(ElementType excluded) {
  std::vector<ElementType> pool = CurrentLevel().berriesTypes;
  std::erase(pool, excluded);
  return random.Pick(pool);
}

// Next(2) gives 0 or 1, so a cup is due after 1 or 2 moves on its first level and after 3 or 4 on
// the others.
int Puzzle::DrawMovesUntilCup() { return (levelID == kFirstCupLevel ? 1 : 3) + random.Next(2); }

// Sets the level's own counters afresh, while scores, lives and bonusWaitTimer carry over from the
// level before.
void Puzzle::BuildLevel(int index) {
  levelID = index;
  const Level& level = CurrentLevel();
  levelType = level.levelType;
  hasBugs = false;
  chain.Drop();
  settler.Reset();
  fallIn.reset();
  canMatch = true;
  ClearBoard();

  isBonus = levelID >= kFirstBonusLevel;
  std::optional<int> cupColumn;
  if (levelType == LevelType::Items) {
    countOfSplashes = DrawMovesUntilCup();
    cupColumn = DrawStartCupColumn();
    countOfAddingItems = 0;
  }

  const ElementType first = RandomKind();
  // Differs from first in both cases. Red and yellow are in the list of every level.
  const ElementType second = first == ElementType::RedBerry ? ElementType::YellowBerry : ElementType::RedBerry;
  if (levelID == kFirstDirtLevel) {
    for (const Cell cell : kSixLevelDirts) CreateDirt(cell);
  }
  // An empty cupColumn equals no column, so without a start cup the last argument is false for all
  // cells.
  for (const Cell cell : kAllCells) Fill(cell, first, second, cell.j == 0 && cell.i == cupColumn);
  if (levelID == kFirstBonusLevel) {
    // Needs a berry in the cell, so it must follow the filling.
    Piece& bonus = *board.BerryAt(kFirstBonusCell);
    bonus.isBonus = true;
    bonus.horizontalBonus = false;
  }

  maxPoints = level.points;
  steps = level.steps;
  levelPoints = 0;
}

void Puzzle::ClearBoard() {
  for (const Cell cell : kAllCells) {
    if (board.dirts[cell]) events.OnDirtRemoved(cell);
  }
  for (const Ref<Piece>& piece : board.Clear()) events.OnPieceRemoved(piece);
}

std::optional<int> Puzzle::DrawStartCupColumn() {
  // The grid of this level already holds a cup.
  if (levelID == kFirstCupLevel) return std::nullopt;
  if (levelID == kSecondCupLevel) return random.Range(2, 5);

  std::vector<int> columns;
  for (int column = 1; column < kColumns - 1; ++column) {
    const std::optional<Element>& top = CurrentLevel().elements[{column, 0}];
    // A cup can't enter where an obstacle takes the top cell: with a bug at the top of column 3,
    // columns 1, 2, 4 and 5 remain.
    if (!top || (top->type != ElementType::Box && top->type != ElementType::Bug)) columns.push_back(column);
  }
  return random.Pick(columns);
}

void Puzzle::Fill(Cell cell, ElementType first, ElementType second, bool withStartCup) {
  if (const std::optional<Element>& element = CurrentLevel().elements[cell]) {
    switch (element->type) {
      case ElementType::Box: CreatePiece(Piece::Kind::Box, 0, cell, kBoxDepth); break;
      case ElementType::Cup: CreatePiece(Piece::Kind::Cup, 0, cell, kCupAndBugDepth); break;
      case ElementType::Bug:
        CreatePiece(Piece::Kind::Bug, 0, cell, kCupAndBugDepth);
        hasBugs = true;
        break;
      case ElementType::SameColor_1: CreateBerry(first, cell); break;
      case ElementType::SameColor_2: CreateBerry(second, cell); break;
      case ElementType::DifferentColor_1: CreateBerry(AnyBut(first), cell); break;
      case ElementType::DifferentColor_2: CreateBerry(AnyBut(second), cell); break;
      case ElementType::Dirt: CreateDirt(cell); break;
      default: break;
    }
  }
  // Dirt is no piece, so its cell is still empty here and gets a berry on top of the tile.
  if (board.IsEmpty(cell)) CreateBerry(withStartCup ? ElementType::Cup : RandomKind(), cell);
}

Ref<Piece> Puzzle::CreateBerry(ElementType kind, Cell cell, float up) {
  const auto look = static_cast<int>(kind);
  if (kind == ElementType::Cup) return CreatePiece(Piece::Kind::Cup, look, cell, kBerryDepth, up);
  // Relies on the five berries coming first in ElementType.
  if (look < 0 || look > static_cast<int>(ElementType::BlueBerry)) return nullptr;
  return CreatePiece(Piece::Kind::Berry, look, cell, kBerryDepth, up);
}

Ref<Piece> Puzzle::CreatePiece(Piece::Kind kind, int look, Cell cell, float depth, float up) {
  const Ref<Piece> piece = New<Piece>();
  piece->kind = kind;
  piece->look = look;
  // Boxes and bugs get -4 and -5, which match no entry of the default colors, so HasColorOf pairs
  // them with no berry or cup.
  piece->color = kind == Piece::Kind::Cup     ? colors[static_cast<size_t>(ElementType::Cup)]
                 : kind == Piece::Kind::Berry ? colors.at(static_cast<size_t>(look))
                                              : -2 - static_cast<int>(kind);
  piece->depth = depth;
  piece->position = cell.Position() + Vector2(0, up);
  board.Put(cell, piece);
  events.OnPieceAdded(piece);
  return piece;
}

void Puzzle::CreateDirt(Cell cell) {
  board.dirts[cell] = true;
  events.OnDirtAdded(cell);
}

void Puzzle::Replace(Cell cell, ElementType kind) {
  if (board.At(cell)) {
    // Holds a reference of its own, so the piece is still there for the event after the board has
    // let it go.
    const Ref<Piece> old = board.RefAt(cell);
    board.Remove(old);
    events.OnPieceRemoved(old);
  }
  CreateBerry(kind, cell);
}

// Frames

void Puzzle::BeginFrame(float seconds) {
  settler.CheckPositions();
  if (canMatch) settler.StepIdle(speed * seconds);
}

void Puzzle::EndFrame(float seconds) {
  // With the default wait of 0, the fall starts in the first EndFrame after the pop, ahead of that
  // frame's settler step.
  if (fallIn && (*fallIn -= seconds) <= 0) {
    fallIn.reset();
    MoveBerriesDown();
  }
  settler.Step(speed * seconds);
}

bool Puzzle::Settle(float seconds, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (AcceptsInput() && !fallIn) return true;
    BeginFrame(seconds);
    EndFrame(seconds);
  }
  return AcceptsInput();
}

// The move

bool Puzzle::Touch(Cell cell) {
  if (!AcceptsInput() || !board.IsBerry(cell)) return false;
  if (!chain.Touch(board.RefAt(cell))) return false;
  events.OnSound("select");
  return true;
}

bool Puzzle::MatchesLesson(const Pieces& pieces) const {
  if (pieces.size() != lesson.size()) return false;
  for (size_t index = 0; index < pieces.size(); ++index) {
    // Compares squared distances, so a piece may be 0.00001 units off. It goes by position and not
    // by cell, so a piece still on its way does not match.
    if ((pieces[index]->position - lesson[index].Position()).SqrMagnitude() >= kLessonTolerance) return false;
  }
  return true;
}

bool Puzzle::Release() {
  settler.LetCupsSlide();
  const Pieces& links = chain.Links();
  const bool intact = std::all_of(links.begin(), links.end(), [](const Ref<Piece>& link) { return link->onBoard; });
  if (links.size() >= kShortestChain && intact && (!trainIsActive || MatchesLesson(links))) {
    // Take empties the chain's list, which `links` refers to, so `links` must not be read after
    // this.
    Pop(chain.Take());
    return true;
  }
  chain.Drop();
  return false;
}

void Puzzle::Pop(Pieces pieces) {
  canMatch = false;
  // Comes before the lines are cleared, so a new bonus that stands in one of them goes off in this
  // same pop.
  if (isBonus) CreateBonuses(pieces);
  // Taken before ClearBonusLines appends to the pieces; from this index on, they were popped by a
  // bonus.
  const size_t drawn = pieces.size();
  Pieces clearedByBonus = ClearBonusLines(pieces);
  if (levelType == LevelType::Items) --countOfSplashes;
  events.OnSound("match");
  --steps;
  events.OnMovesChanged();
  RemoveBugsBeside(pieces);

  for (size_t position = 0; position < pieces.size(); ++position) {
    const Ref<Piece>& piece = pieces[position];
    piece->line.reset();
    // A cup in the chain scores but stays on the board, so it only loses its chain looks.
    if (piece->kind == Piece::Kind::Cup) {
      piece->selected = false;
      continue;
    }
    board.Remove(piece);
    events.OnPiecePopped(piece, position >= drawn);
  }
  // Must come before ClearDirtUnder, because ValueOf adds points for a tile that is still there.
  Score(pieces);
  ClearDirtUnder(pieces);

  fallIn = clearedByBonus.empty() ? splashSeconds : bonusSplashSeconds;
  settler.OnPop(std::move(clearedByBonus));
}

void Puzzle::CreateBonuses(const Pieces& pieces) {
  --bonusWaitTimer;
  // With the default of 7, a chain of 6 earns none, 7 one and 14 two. If no chain is long enough,
  // the fifth pop in a row brings one anyway; any bonus earned restarts that count.
  int count = static_cast<int>(pieces.size()) / gameplayBonusAppear;
  if (count == 0 && bonusWaitTimer <= 0) count = 1;
  if (count == 0) return;
  bonusWaitTimer = kMovesPerBonus;

  Pieces candidates = board.AllBerries();
  std::erase_if(candidates, [&](const Ref<Piece>& berry) { return berry->isBonus || Contains(pieces, berry.Get()); });
  if (!candidates.empty()) events.OnSound("bonus_appear");
  for (; count > 0 && !candidates.empty(); --count) {
    const int chosen = random.Next(static_cast<int>(candidates.size()));
    Piece& bonus = *candidates[chosen];
    // Taken out of the draw, so two bonuses never fall on one berry.
    candidates.erase(candidates.begin() + chosen);
    bonus.isBonus = true;
    bonus.horizontalBonus = random.Value() > 0.5f;
  }
}

/// Appends what the bonuses among the pieces clear, and what the bonuses among those clear. Gives what it appended.
Pieces Puzzle::ClearBonusLines(Pieces& pieces) {
  const auto drawn = std::ssize(pieces);
  // The list grows during the loop, so bonuses that were just appended get their turn too. It goes
  // by index because push_back may move the elements; `bonus` refers to the piece itself and stays
  // valid. Contains keeps out duplicates, which also makes the loop end.
  for (size_t position = 0; position < pieces.size(); ++position) {
    const Piece& bonus = *pieces[position];
    if (!bonus.isBonus) continue;
    for (const Ref<Piece>& berry : board.AllBerries()) {
      const bool inLine = bonus.horizontalBonus ? berry->cell.j == bonus.cell.j : berry->cell.i == bonus.cell.i;
      if (inLine && !Contains(pieces, berry.Get())) pieces.push_back(berry);
    }
    events.OnSound("bonus_row");
  }
  return {pieces.begin() + drawn, pieces.end()};
}

void Puzzle::RemoveBugsBeside(const Pieces& pieces) {
  Pieces removed;
  for (const Ref<Piece>& bug : board.bugs) {
    const auto touches = [&](const Ref<Piece>& piece) {
      // True for the four direct neighbours only: a piece at {3, 4} takes the bug at {3, 5} but
      // not the one at {4, 5}.
      return std::abs(piece->cell.i - bug->cell.i) + std::abs(piece->cell.j - bug->cell.j) == 1;
    };
    if (std::any_of(pieces.begin(), pieces.end(), touches)) removed.push_back(bug);
  }
  // A separate loop, so that no bug is removed while board.bugs is being walked.
  for (const Ref<Piece>& bug : removed) {
    board.Remove(bug);
    events.OnPieceRemoved(bug);
  }
  if (!removed.empty()) events.OnSound("vavavi");
}

void Puzzle::Score(const Pieces& pieces) {
  std::vector<PuzzleEvents::Scored> scored;
  int total = 0;
  for (const Ref<Piece>& piece : pieces) {
    const int value = ValueOf(*piece, static_cast<int>(scored.size()));
    scored.push_back({piece->cell, value});
    total += value;
  }
  events.OnScored(scored);
  scores += total;
  events.OnScoreChanged();
  if (levelType == LevelType::Points) {
    levelPoints += total;
    events.OnGoalChanged(false);
  }
}

int Puzzle::ValueOf(const Piece& piece, int position) const {
  // The fraction is cut off only at the end. On level index 5 the base is (0.5 + 1) * 4 = 6; at
  // position 4 on a dirt tile the piece is worth 6 + 5 + 1 = 12. A bonus on dirt still gets 5 just
  // once, and the part for position stops growing at 15.
  float value = (pointMult * static_cast<float>(levelID) + 1) * 4;
  if (piece.isBonus || (levelType == LevelType::Dirts && board.dirts[piece.cell])) value += 5;
  value += static_cast<float>(std::min(position / 3, 5));
  return static_cast<int>(value);
}

void Puzzle::ClearDirtUnder(const Pieces& pieces) {
  if (levelType != LevelType::Dirts) return;
  for (const Ref<Piece>& piece : pieces) {
    if (!board.dirts[piece->cell]) continue;
    board.dirts[piece->cell] = false;
    events.OnDirtCleared(piece->cell);
    CountTowardGoal();
    events.OnSound("dirt");
  }
}

void Puzzle::CountTowardGoal() {
  ++levelPoints;
  events.OnGoalChanged(true);
}

// Settling

void Puzzle::MoveBerriesDown() {
  // From here on, IsSettling alone decides whether input is taken.
  canMatch = true;
  settler.MoveBerriesDown();
}

void Puzzle::OnCupCollected(const Ref<Piece>& cup) {
  events.OnPieceRemoved(cup);
  CountTowardGoal();
}

std::optional<int> Puzzle::DrawCupColumn() {
  // A cup that found no room when it was due stays due, or the level could not be won.
  const bool due = levelType == LevelType::Items && countOfSplashes <= 0 && countOfAddingItems != maxPoints - 1;
  // Refills bring one cup fewer than the goal, since one is on the board from the start: three for
  // a goal of 4.
  if (!due) return std::nullopt;

  std::vector<int> columns;
  for (int column = 0; column < kColumns; ++column) {
    if (board.EmptyAtTop(column) > 0) columns.push_back(column);
  }
  if (columns.empty()) return std::nullopt;
  return random.Pick(columns);
}

Pieces Puzzle::CreateRefill() {
  const std::optional<int> cupColumn = DrawCupColumn();
  const float scaler = kCellPitch;
  Pieces added;
  for (int column = 0; column < kColumns; ++column) {
    // Read once per column, because each new berry fills one of the cells it counts.
    const int empty = board.EmptyAtTop(column);
    for (Cell cell{column, 0}; cell.j < empty; ++cell.j) {
      const bool isCup = cell.j == 0 && column == cupColumn;
      const ElementType kind = isCup ? ElementType::Cup : RandomKind();
      // Higher cells start further above their place: with three empty cells the pieces start
      // 5.85, 3.9 and 1.95 units up, so the lowest has the shortest way.
      added.push_back(CreateBerry(kind, cell, scaler * static_cast<float>(empty - cell.j)));
      added.back()->target = cell.Position();
      if (isCup) {
        ++countOfAddingItems;
        countOfSplashes = DrawMovesUntilCup();
      }
    }
  }
  return added;
}

// The end of a level

Puzzle::Outcome Puzzle::Check() const {
  // Tested first, so reaching the goal with the last move wins.
  if (levelPoints >= maxPoints) return Outcome::Won;
  return steps == 0 ? Outcome::Lost : Outcome::Playing;
}

// Leaves steps as they are, so it must be called once for each won level: 4 moves left add 40, and
// a second call would add them again.
int Puzzle::AddMovesBonus() {
  const int bonus = steps * kPointsPerMoveLeft;
  scores += bonus;
  events.OnScoreChanged();
  return bonus;
}

}  // namespace pelluna::Fruzzle
