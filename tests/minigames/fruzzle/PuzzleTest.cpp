// The rules alone, without a scene: each move settles in a few milliseconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "minigames/fruzzle/model/FreeCells.h"
#include "minigames/fruzzle/model/Puzzle.h"
#include "minigames/fruzzle/model/Tutorial.h"
#include "tests/minigames/fruzzle/support/FruzzleFixture.h"

namespace pelluna::Fruzzle {
namespace {

/// No obstacles, five colours, bonuses, and a goal that these tests do not reach.
constexpr int kOpenLevel = 11;

// The fixture is its own listener: it hands itself to the puzzle and records the sounds and rests
// it is told of, so a test can check events without a scene. A test that counts them after several
// moves must clear them or compare with the count before.
class PuzzleTest : public testing::Test, protected PuzzleEvents {
 protected:
  PuzzleTest() {
    // With a fixed seed, the berries that drop in are the same on each run, so expectations that
    // reach past the laid rows stay repeatable.
    puzzle.random.Seed(7);
    puzzle.speed = 20;
    puzzle.splashSeconds = puzzle.bonusSplashSeconds = 0.5f;
  }

  /// Replaces the top rows of the board with rows of "rygpb" berries and "C" cups. "." keeps a cell as it is.
  void Lay(const std::vector<std::string_view>& rows) {
    // Rows are indexed by `j` and letters by `i`, so each string needs a letter or a dot for every
    // column.
    for (const Cell cell : kAllCells) {
      const char letter = cell.j < std::ssize(rows) ? rows[cell.j][cell.i] : '.';
      // The letter's position in the string is cast straight to the element type: "r" gives 0, "b"
      // 4 and "C" 6. The string must therefore keep the order of the enum, and the dash fills
      // place 5 so that "C" lands on its own value.
      if (letter != '.') puzzle.Replace(cell, static_cast<ElementType>(std::string_view("rygpb-C").find(letter)));
    }
  }

  /// Draws, lets go, and settles.
  bool Play(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) puzzle.Touch(cell);
    // The answer is taken before settling, so the caller learns whether the chain was accepted,
    // while the board is already at rest when it looks. A refused chain goes through the same
    // settling.
    const bool popped = puzzle.Release();
    EXPECT_TRUE(puzzle.Settle());
    return popped;
  }

  int Bonuses() const {
    const Pieces berries = puzzle.board.AllBerries();
    // Counts bonuses among the berries on the board now, so one that has burst no longer counts.
    return static_cast<int>(std::count_if(berries.begin(), berries.end(), [](const auto& b) { return b->isBonus; }));
  }

  void OnSound(std::string_view name) override { sounds.emplace_back(name); }
  void OnBoardAtRest() override { ++rests; }

  Puzzle puzzle{*this};
  std::vector<std::string> sounds;
  int rests = 0;
};

TEST_F(PuzzleTest, OnlyAChainOfThreeOrMoreCostsAMoveAndEachPieceScoresByItsPlace) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({"rrrrrrr", "ggggggg"});
  EXPECT_FALSE(Play({{0, 0}, {1, 0}}));
  // The second cell is not a neighbour of the first, and the third is no neighbour of it either,
  // so the chain stays one berry long and is refused.
  EXPECT_FALSE(Play({{0, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(puzzle.steps, 16);
  EXPECT_EQ(puzzle.scores, 0);

  // The refused chains may have left sounds behind; without clearing them the check of the first
  // sound would not speak for the chain of seven.
  sounds.clear();
  EXPECT_TRUE(Play({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
  EXPECT_EQ(puzzle.steps, 15);
  // The bonus that seven earn goes to a berry outside the chain.
  EXPECT_EQ(puzzle.scores, 3 * 8 + 3 * 9 + 10);
  EXPECT_EQ(Bonuses(), 1);
  EXPECT_EQ(puzzle.levelPoints, puzzle.scores);
  EXPECT_EQ(sounds.front(), "select");
  // The two refused chains have also been settled by now, so a single rest shows that they
  // announced none.
  EXPECT_EQ(rests, 1);
}

TEST_F(PuzzleTest, APieceIsWorthMoreOnLaterLevelsFurtherAlongAndAsABonus) {
  struct Row {
    int level, first, fourth, seventh, bonus;
  };
  // The second argument of `ValueOf` is the place in the chain, counted from 0, and each three
  // places add one point. On level 29 that gives 15 at place 0, 16 at place 3 and 17 at place 6. A
  // bonus adds 5: at place 2 it is worth 15 + 5 = 20.
  for (const Row row : {Row{0, 4, 5, 6, 9}, {1, 4, 5, 6, 9}, {9, 7, 8, 9, 12}, {29, 15, 16, 17, 20}}) {
    puzzle.BuildLevel(row.level);
    Piece plain;
    Piece bonus;
    bonus.isBonus = true;
    EXPECT_EQ(puzzle.ValueOf(plain, 0), row.first) << row.level;
    EXPECT_EQ(puzzle.ValueOf(plain, 3), row.fourth) << row.level;
    EXPECT_EQ(puzzle.ValueOf(plain, 6), row.seventh) << row.level;
    EXPECT_EQ(puzzle.ValueOf(bonus, 2), row.bonus) << row.level;
  }
  puzzle.BuildLevel(0);
  Lay({"rrrrr.."});
  puzzle.isBonus = false;
  Play({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  // Three berries at 4 and two at 5 make 12 + 10.
  EXPECT_EQ(puzzle.scores, 22);
}

TEST_F(PuzzleTest, LongChainsAndEveryFifthMoveEarnBonuses) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({"rrrrrrr", "rrrrrrr"});
  std::vector<Cell> snake;
  // Runs right along the top row and back along the next: step 6 is {6, 0}, step 7 is {6, 1} and
  // step 13 is {0, 1}, so each cell touches the one before it.
  for (int step = 0; step < 14; ++step) snake.push_back(step < 7 ? Cell{step, 0} : Cell{13 - step, 1});
  Play(snake);
  // Fourteen berries earn one bonus for each seven.
  EXPECT_EQ(Bonuses(), 2);
  EXPECT_EQ(puzzle.bonusWaitTimer, Puzzle::kMovesPerBonus);

  for (int move = 1; move <= 5; ++move) {
    // Laying the three cells anew gives each move a chain of exactly three, too short to earn a
    // bonus by its length. What the fifth move adds therefore comes from the count of moves.
    Lay({"ggg...."});
    Play({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Bonuses(), move < 5 ? 2 : 3) << move;
  }
}

TEST_F(PuzzleTest, ABonusClearsItsLineAndSetsOffTheBonusesInIt) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({"rrr...."});
  // Without `horizontalBonus` this one clears column 1. That column crosses row 5 at the second
  // bonus, which then clears its row.
  puzzle.board.BerryAt({1, 0})->isBonus = true;
  Piece& row = *puzzle.board.BerryAt({1, 5});
  row.isBonus = row.horizontalBonus = true;
  // Holding references lets the test ask popped pieces whether they are still on the board. The
  // loop below pairs each with the cell of the same index, which needs a board with a berry in
  // every cell.
  const Pieces before = puzzle.board.AllBerries();

  Play({{0, 0}, {1, 0}, {2, 0}});

  for (size_t index = 0; index < before.size(); ++index) {
    const Cell cell = kAllCells[index];
    const bool popped = cell.i == 1 || cell.j == 5 || (cell.j == 0 && cell.i < 3);
    EXPECT_EQ(!before[index]->onBoard, popped) << cell.i << "," << cell.j;
  }
  // 17 pieces of 8, two of them bonuses, and 0 to 5 more for each three along the chain.
  EXPECT_EQ(puzzle.scores, 17 * 8 + 2 * 5 + 3 * (1 + 2 + 3 + 4) + 2 * 5);
  // The column and the row make the same sound, one for each bonus set off.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bonus_row"), 2);
}

TEST_F(PuzzleTest, AJarFallsAndCountsAndNoMoreComeThanTheGoalNeeds) {
  puzzle.BuildLevel(12);
  // A value equals its clamped self just when it lies in the range, so this accepts 1 or 2,
  // whichever was drawn.
  EXPECT_EQ(puzzle.countOfSplashes, std::clamp(puzzle.countOfSplashes, 1, 2));
  // With its neighbours in place it cannot slide aside.
  Play({{1, 6}, {1, 7}, {1, 8}});
  EXPECT_EQ(puzzle.levelPoints, 1);

  Play(FindChainOn(puzzle.board));
  EXPECT_EQ(puzzle.countOfAddingItems, 1);
  // Which chains turn up depends on the drop-ins, so the second jar gets up to five moves to come
  // down; the count of added jars must stay at 1 either way.
  for (int move = 0; move < 5 && puzzle.levelPoints < 2; ++move) Play(FindChainOn(puzzle.board));
  EXPECT_EQ(puzzle.countOfAddingItems, 1);
}

TEST_F(PuzzleTest, AJarThatFoundNoRoomStillComesAndLaterOnesWaitThreeOrFourMoves) {
  puzzle.BuildLevel(13);
  EXPECT_EQ(puzzle.countOfSplashes, std::clamp(puzzle.countOfSplashes, 3, 4));
  // Sets the countdown to its end by hand, so that a jar is due at the very next move, after which
  // a new wait is drawn.
  puzzle.countOfSplashes = 0;
  Lay({"rrr...."});
  Play({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(puzzle.countOfAddingItems, 1);
  EXPECT_EQ(puzzle.countOfSplashes, std::clamp(puzzle.countOfSplashes, 3, 4));
}

TEST_F(PuzzleTest, ACupOnABerrySlidesIntoAFreeDiagonalAndOneWithBothTakenStays) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({".C.C...", "yg.g...", "y......", "y......"});
  // Clearing three berries in column 0 opens the way down beside the cup in column 1. The cup in
  // column 3 keeps its neighbours in columns 2 and 4 and has nowhere to go.
  Play({{0, 1}, {0, 2}, {0, 3}});
  std::vector<int> columns;
  for (const Cell cell : kAllCells) {
    if (puzzle.board.At(cell)->kind == Piece::Kind::Cup) columns.push_back(cell.i);
  }
  EXPECT_EQ(columns, (std::vector{0, 3}));
}

TEST_F(PuzzleTest, RotUnderAChainCountsAndScoresMore) {
  puzzle.BuildLevel(5);
  int rot = 0;
  for (const Cell cell : kAllCells) rot += puzzle.board.dirts[cell];
  EXPECT_EQ(rot, 9);
  Play({{2, 6}, {3, 6}, {4, 6}});
  EXPECT_EQ(puzzle.levelPoints, 3);
  EXPECT_EQ(puzzle.scores, 3 * 11);
  // The cell under the chain is clean while the one directly above it keeps its rot: lying next to
  // a chain is not enough.
  EXPECT_FALSE((puzzle.board.dirts[{3, 6}]));
  EXPECT_TRUE((puzzle.board.dirts[{3, 5}]));
}

TEST_F(PuzzleTest, FliesLeaveFromBesideAChainButNotFromItsCorners) {
  puzzle.BuildLevel(20);
  EXPECT_TRUE(puzzle.hasBugs);
  Play({{2, 3}, {3, 3}, {4, 3}});
  std::vector<int> columns;
  for (const Ref<Piece>& bug : puzzle.board.bugs) columns.push_back(bug->cell.i);
  // Columns 1 and 5 touch the ends of the chain in columns 2 to 4 diagonally at most, so their
  // flies remain.
  EXPECT_EQ(columns, (std::vector{0, 1, 5, 6}));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "vavavi"), 1);
}

// A column whose top stands two rows higher than its neighbour's lets its top piece slide down onto that neighbour.
TEST_F(PuzzleTest, TheTopOfATallerColumnSlidesOntoAShorterOne) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({"rrgbgbg", "rbgbgbg", "rgbgbgb"});
  // The chain empties rows 0 to 2 of column 0, so its top is then at row 3 while column 1 still
  // reaches row 1. The piece at {1, 1} should slide to {0, 2}. The reference keeps it alive, so
  // comparing pointers tells it from a new berry of the same colour.
  const Ref<Piece> top = puzzle.board.RefAt({1, 1});
  Play({{0, 2}, {0, 1}, {0, 0}, {1, 0}});
  EXPECT_EQ(puzzle.board.At({0, 2}), top.Get());
}

// A jar that slides keeps the berries from falling until the second round, whose slide from column 1 lands over a
// cell that column 3 then takes from under it. The board comes to rest with that gap, and the berry falls into it
// before the next move rather than hanging there.
TEST_F(PuzzleTest, AGapThatTheLastRoundLeavesUnderABerryIsFilledBeforeTheNextMove) {
  puzzle.BuildLevel(kOpenLevel);
  Lay({"ygpbygp", "gpbygpb", "pbygCyg", "bygrpbg", "ygprbyg", "gpbrygp", "pbrrgpb", "byrrpbg", "ygpbygp"});
  Play({{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {2, 7}, {2, 6}});
  // Both checks confirm that the board really came to rest with the gap; otherwise the refilling
  // below would prove nothing.
  ASSERT_TRUE(puzzle.board.IsEmpty({2, 2}));
  ASSERT_EQ(rests, 1);

  // One frame by hand lets the resting puzzle notice the gap, and settling then carries the fall
  // through. The steps at the end show that this costs no move.
  puzzle.BeginFrame(1.0f / 60);
  puzzle.EndFrame(1.0f / 60);
  EXPECT_TRUE(puzzle.Settle());
  for (const Cell cell : kAllCells) EXPECT_FALSE(puzzle.board.IsEmpty(cell)) << cell.i << "," << cell.j;
  EXPECT_EQ(puzzle.steps, 15);
}

TEST_F(PuzzleTest, CellsUnderABoxAreFilledBySlides) {
  puzzle.BuildLevel(4);
  Lay({".......", ".......", ".......", ".......", ".......", ".......", ".......", ".r.....", ".rr...."});
  // A berry found here afterwards was already on the board, so it slid in rather than being
  // created to fill the cell.
  const Pieces before = puzzle.board.AllBerries();
  Play({{1, 7}, {1, 8}, {2, 8}});
  EXPECT_TRUE(Contains(before, puzzle.board.BerryAt({1, 7})));
  EXPECT_TRUE(Contains(before, puzzle.board.BerryAt({1, 8})));
}

TEST_F(PuzzleTest, TheTutorialTakesOnlyItsChainInItsOrder) {
  puzzle.BuildLevel(0);
  puzzle.trainIsActive = true;
  puzzle.lesson = {{2, 6}, {3, 6}, {4, 6}};
  EXPECT_FALSE(Play({{4, 6}, {3, 6}, {2, 6}}));
  EXPECT_TRUE(Play({{2, 6}, {3, 6}, {4, 6}}));
  // Level 0 starts with 7 moves, so the chain drawn backwards cost nothing.
  EXPECT_EQ(puzzle.steps, 6);
}

TEST(Tutorial, EachLevelBeginsWithAChainOverFixedBerriesOfOneColourAndGoesOnFromThere) {
  for (const auto& [level, lessons] : Tutorial::Lessons()) {
    const Lesson& first = lessons.front();
    ASSERT_GE(first.cells.size(), 3u) << level;
    // Cells without an entry in the table have no fixed colour, and a lesson over them could not
    // be relied on to match.
    const std::optional<Element>& start = LevelTable().at(level).elements[first.cells.front()];
    ASSERT_TRUE(start) << level;
    for (size_t index = 0; index < first.cells.size(); ++index) {
      const Cell cell = first.cells[index];
      const std::optional<Element>& element = LevelTable().at(level).elements[cell];
      EXPECT_TRUE(element && element->type == start->type) << level << ": " << cell.i << "," << cell.j;
      if (index == 0) continue;
      const Cell before = first.cells[index - 1];
      // The larger of the two distances must be 1: diagonal steps pass, while a repeated cell
      // gives 0 and fails.
      EXPECT_EQ(std::max(std::abs(cell.i - before.i), std::abs(cell.j - before.j)), 1) << level;
    }
  }

  Tutorial tutorial;
  EXPECT_TRUE(tutorial.Teaches(3));
  EXPECT_FALSE(tutorial.Teaches(1));
  // Advancing answers whether there is a further lesson. Level 3 has two, so the second call says
  // no, and rewinding brings back the chain of seven.
  EXPECT_TRUE(tutorial.Advance(3));
  EXPECT_EQ(tutorial.Current(3).text, std::string_view("Use shining berries \r\nto blast the row \r\nor column"));
  EXPECT_FALSE(tutorial.Advance(3));
  tutorial.Rewind(3);
  EXPECT_EQ(tutorial.Current(3).cells.size(), 7u);
}

TEST_F(PuzzleTest, TheGoalIsTestedBeforeTheMoves) {
  puzzle.BuildLevel(0);
  EXPECT_EQ(puzzle.Check(), Puzzle::Outcome::Playing);
  puzzle.steps = 0;
  EXPECT_EQ(puzzle.Check(), Puzzle::Outcome::Lost);
  // The moves are still at 0 here, so winning shows that reaching the goal outweighs having run
  // out.
  puzzle.levelPoints = puzzle.maxPoints;
  EXPECT_EQ(puzzle.Check(), Puzzle::Outcome::Won);
  puzzle.steps = 4;
  // Each move left is worth 10 points.
  EXPECT_EQ(puzzle.AddMovesBonus(), 40);
  EXPECT_EQ(puzzle.scores, 40);
}

TEST_F(PuzzleTest, ALevelBuiltAgainKeepsItsObstaclesAndDrawsItsColoursAnew) {
  const auto layout = [this] {
    std::string obstacles, colours;
    for (const Cell cell : kAllCells) {
      const Piece* piece = puzzle.board.At(cell);
      obstacles += piece->IsObstacle() ? 'X' : puzzle.board.dirts[cell] ? 'D' : '.';
      colours += static_cast<char>('0' + piece->look);
    }
    return std::pair{obstacles, colours};
  };
  // The generator is not seeded again between the two builds, so the second draws on from where
  // the first stopped. The obstacles must not depend on it.
  for (const int level : {3, 9, 27}) {
    puzzle.BuildLevel(level);
    const auto first = layout();
    puzzle.BuildLevel(level);
    EXPECT_EQ(layout().first, first.first) << level;
    EXPECT_NE(layout().second, first.second) << level;
  }
  puzzle.BuildLevel(3);
  // The second lesson of this level draws through this cell and clears its column, so the bonus
  // must be here and must not be a horizontal one.
  EXPECT_TRUE(puzzle.board.At({5, 2})->isBonus);
  EXPECT_FALSE(puzzle.board.At({5, 2})->horizontalBonus);
}

TEST_F(PuzzleTest, TwoPuzzlesWithOneSeedPlayAlike) {
  struct Quiet : PuzzleEvents {
  } quiet;
  Puzzle other(quiet);
  other.random.Seed(7);
  // The splash times are not copied, so the two puzzles must agree although their splashes may
  // last differently.
  other.speed = puzzle.speed;
  for (const int level : {12, 24}) {
    puzzle.BuildLevel(level);
    other.BuildLevel(level);
    for (int move = 0; move < 4; ++move) {
      // The chain is sought on one board and played on both. That works because the previous move
      // has been checked to leave them alike.
      const std::vector<Cell> chain = FindChainOn(puzzle.board);
      for (Puzzle* each : {&puzzle, &other}) {
        for (const Cell cell : chain) each->Touch(cell);
        each->Release();
        each->Settle();
      }
      // A cell that no slide reaches, such as one under a box, may stay empty.
      const auto seen = [](const Board& board, Cell cell) {
        const Piece* piece = board.At(cell);
        return piece ? std::tuple(true, piece->kind, piece->look, piece->isBonus)
                     : std::tuple(false, Piece::Kind::Berry, 0, false);
      };
      for (const Cell cell : kAllCells)
        ASSERT_EQ(seen(puzzle.board, cell), seen(other.board, cell)) << cell.i << cell.j;
    }
  }
}

TEST_F(PuzzleTest, EveryRotLevelHasAsMuchRotAsItAsksFor) {
  // This level's rot is not among its elements in the table, so the sum there is 0 although the
  // built level has 9 cells of it.
  constexpr int kRotListedApart = 5;
  const std::vector<Level>& table = LevelTable();
  for (int index = 0; index < std::ssize(table); ++index) {
    int rot = 0;
    for (const Cell cell : kAllCells)
      rot += table[index].elements[cell] && table[index].elements[cell]->type == ElementType::Dirt;
    const bool asksForRot = table[index].levelType == LevelType::Dirts && index != kRotListedApart;
    EXPECT_EQ(rot, asksForRot ? table[index].points : 0) << index;
  }
}

/// A board drawn from the top row down: "r" a berry, "X" a box, "F" a fly, "." an empty cell and "*" an empty cell
/// that the search must find. Rows not drawn are berries.
std::vector<std::string> FreeCellsOf(int levelID, const std::vector<std::string_view>& rows) {
  Board board;
  for (const Cell cell : kAllCells) {
    const char letter = cell.j < std::ssize(rows) ? rows[cell.j][cell.i] : 'r';
    if (letter == '.' || letter == '*') continue;
    const Ref<Piece> piece = New<Piece>();
    piece->kind = letter == 'X' ? Piece::Kind::Box : letter == 'F' ? Piece::Kind::Bug : Piece::Kind::Berry;
    board.Put(cell, piece);
  }
  const FreeCells free(board, levelID);
  // Found cells are marked on a blank picture as tall as the drawing, so a failure prints rows
  // that can be laid beside the expected ones.
  std::vector<std::string> found(rows.size(), std::string(kColumns, ' '));
  for (int column = 0; column < kColumns; ++column) {
    for (const int row : free.RowsOf(column)) {
      if (row < std::ssize(found)) found[row][column] = '*';
    }
  }
  return found;
}

// Keeps the stars and blanks everything else, including the dots: an empty cell that the search
// must leave out counts as a mistake if it is found.
std::vector<std::string> Expected(const std::vector<std::string_view>& rows) {
  std::vector<std::string> marks;
  for (const std::string_view row : rows) {
    std::string mark(row.size(), ' ');
    for (size_t column = 0; column < row.size(); ++column) mark[column] = row[column] == '*' ? '*' : ' ';
    marks.push_back(mark);
  }
  return marks;
}

// Only a slide from a neighbouring column can fill a cell under a box or a fly; a few levels have rules of their own.
TEST(FreeCells, AreFoundUnderBoxesAndFliesByTheRulesOfTheLevel) {
  struct Case {
    const char* what;
    int level;
    std::vector<std::string_view> rows;
  };
  // In the first case the box in row 1 opens rows 2 and 3, and the berry in row 4 ends the search,
  // so the hole in row 5 stays out. In the second, under a fly, the search passes the berry in row
  // 3, finds row 4 and stops at the box in row 5.
  const Case cases[] = {
      {"under a box, down to the first piece", 4, {"rrrrrrr", "rrrXrrr", "rrr*rrr", "rrr*rrr", "rrrrrrr", "rrr.rrr"}},
      {"under a fly with a way in beside it, past pieces down to an obstacle",
       4,
       {"rrrrrrr", "rrrFrrr", "rrr*rrr", "rrrrrrr", "rrr*rrr", "rrrXrrr", "rrrrrrr", "rrr.rrr"}},
      {"under flies side by side, where a neighbour column holds two berries above",
       4,
       {"rrrrrrr", "rrFFFrr", "rrr.rrr", "rrr.rrr", "rrr*rrr"}},
      {"under a fly in the edge column with none beside it",
       4,
       {"rrrrrrr", "rrrrrFF", "rrrrrr.", "rrrrrr.", "rrrrrr."}},
      {"the same on the level of stairs, from the column left of it",
       24,
       {"rrrrrrr", "rrrrrFF", "rrrrrr.", "rrrrrr.", "rrrrrr*"}},
      {"under a wall of boxes on the level of terraces, a row lower in its middle",
       22,
       {"rrXXXrr", "rr*.*rr", "rrr*rrr"}},
      {"and the row below that under the middle three columns only", 22, {"rXXXXXr", "rr...rr", "r.***.r"}},
      {"under the funnel's boxes, lower toward its sides",
       28,
       {"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "XXrXrrr", ".r.*rrr", ".*rrrrr", "*rrrrrr", "*rrrrrr"}},
      {"under the cross of flies, below its bar only where a berry stands two rows up beside",
       21,
       {"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "FFFFFFF", "rrr*rrr", "rrr.rrr"}},
  };
  for (const Case& each : cases) EXPECT_EQ(FreeCellsOf(each.level, each.rows), Expected(each.rows)) << each.what;
}

class PuzzleBot : public PuzzleTest, public testing::WithParamInterface<int> {};

TEST_P(PuzzleBot, EveryMoveComesToRestWithEachPieceInACellOfItsOwn) {
  puzzle.BuildLevel(GetParam());
  // Plays until the level is won or lost, or until no chain is left, which is a valid end too.
  while (puzzle.Check() == Puzzle::Outcome::Playing) {
    const std::vector<Cell> chain = FindChainOn(puzzle.board);
    if (chain.empty()) break;
    const int steps = puzzle.steps;
    const int restsBefore = rests;
    ASSERT_TRUE(Play(chain));
    ASSERT_EQ(puzzle.steps, steps - 1);
    ASSERT_EQ(rests, restsBefore + 1);

    for (const Cell cell : kAllCells) {
      const Piece* berry = puzzle.board.BerryAt(cell);
      if (!berry) continue;
      ASSERT_EQ(berry->cell, cell);
      ASSERT_TRUE(berry->onBoard);
      // The comparison is exact, so a piece must be set onto its cell when it lands, not left a
      // rounding error away.
      ASSERT_EQ(berry->position, cell.Position());
      // No berry may hang over a gap. For the bottom row this asks about a cell below the board,
      // which must not count as empty.
      ASSERT_FALSE(puzzle.board.IsEmpty({cell.i, cell.j + 1}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PuzzleBot, testing::Range(0, Constants::COUNT_OF_LEVELS));

}  // namespace
}  // namespace pelluna::Fruzzle
