/*
 * Boards are written as four strings and read back the same way, so a check compares pictures:
 * Make turns text into a board, the test moves pieces, and Rows turns the result back into text.
 * What blocks a fall or makes two cells match is passed in as a function over cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/common/GridBoard.h"

namespace pelluna {
namespace {

/// Letters are pieces, '#' blocks and '.' is empty; rows from the top.
using Board = GridBoard<char, 4, 4>;

// The text is indexed row first, [j][i], while a cell names its column first. A dot is stored as
// 0, which Rows skips.
Board Make(const std::vector<std::string>& rows) {
  Board board;
  for (const GridCell cell : Board::Cells()) board[cell] = rows[cell.j][cell.i] == '.' ? 0 : rows[cell.j][cell.i];
  return board;
}

std::vector<std::string> Rows(const Board& board) {
  std::vector<std::string> rows(4, "....");
  for (const GridCell cell : Board::Cells()) {
    if (board[cell]) rows[cell.j][cell.i] = board[cell];
  }
  return rows;
}

const auto kBlocks = [](const Board& board) { return [&board](GridCell cell) { return board[cell] == '#'; }; };

TEST(GridBoard, WalksColumnByColumnAndKnowsItsEdges) {
  EXPECT_EQ(Board::Cells()[5], (GridCell{1, 1}));
  EXPECT_FALSE(Board::IsOnBoard({4, 0}));
  EXPECT_FALSE(Board::IsOnBoard({0, -1}));
  const Board board = Make({"a...", "....", "....", "...."});
  EXPECT_FALSE(board.IsEmpty({0, 0}));
  EXPECT_TRUE(board.IsEmpty({1, 0}));
  // A cell off the board does not count as empty.
  EXPECT_FALSE(board.IsEmpty({0, 4}));
}

TEST(GridBoard, APieceFallsPastOthersIntoEveryGapDownToABlocker) {
  Board board = Make({"ab.c", "..#.", "a...", ".b.."});
  // Column 0 has gaps at rows 1 and 3, so the upper 'a' drops 2 and stays above the lower one,
  // which itself drops to row 3.
  EXPECT_EQ(board.FallDistance({0, 0}, kBlocks(board)), 2);
  EXPECT_EQ(board.FallDistance({1, 0}, kBlocks(board)), 2);
  EXPECT_EQ(board.FallDistance({3, 0}, kBlocks(board)), 3);

  const auto moves = board.Fall([&](GridCell cell) { return board[cell] != '#'; }, kBlocks(board));
  EXPECT_EQ(Rows(board), (std::vector<std::string>{"....", "..#.", "ab..", "ab.c"}));
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[0], (std::pair{GridCell{0, 0}, GridCell{0, 2}}));
}

TEST(GridBoard, SwapsAndFindsRunsInRowsThenColumns) {
  Board board = Make({"aaab", "b..b", "bccb", "bcc."});
  // This leaves row 0 as "aaa." and completes column 3 with three b's below the gap.
  board.Swap({3, 0}, {3, 3});
  const auto runs = board.FindMatches(3, [&](GridCell a, GridCell b) { return board[a] == board[b]; });
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], (std::vector<GridCell>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(runs[1], (std::vector<GridCell>{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(runs[2], (std::vector<GridCell>{{3, 1}, {3, 2}, {3, 3}}));
}

}  // namespace
}  // namespace pelluna
