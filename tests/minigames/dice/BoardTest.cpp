/*
 * Checks the rules of the dice board on the model alone, with no scene. The board reports through
 * an events interface, which a recorder implements, and the tests play the part of the view:
 * press, settle the dice, then confirm each step and the landing. A step that is confirmed may
 * lead to another step, a fork that waits for a choice, or a landing, and the space landed on may
 * move the piece again. The turn passes once the piece has come to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/dice/model/Board.h"

namespace pelluna::Boardgame {
namespace {

// Records what the board reports, in order, so that a test can compare whole walks. Of a step just
// the space is kept.
struct Screen : BoardEvents {
  std::vector<int> steps;
  std::vector<std::vector<int>> offers;
  std::vector<std::string> errors;
  std::vector<int> turns;
  int teleports = 0;
  void Step(int, int space, bool) override { steps.push_back(space); }
  void Offer(const std::vector<int>& paths) override { offers.push_back(paths); }
  void Error(const std::string& message) override { errors.push_back(message); }
  void TurnPassed(int next) override { turns.push_back(next); }
  void Teleport(int, int) override { ++teleports; }
};

// Path 0: spaces 0-4, forking to paths 1, 2 and 3 (spaces 5-7, 8-10, 11-13), which lead back to path 0.
class BoardTest : public testing::Test {
 protected:
  // A path holds its spaces and then the paths that may follow it. Spaces are numbered across the
  // whole board, so index 1 of path 1 is space 6. Init sets four pieces on the first space.
  void SetUp() override {
    board.spaces.resize(14);
    for (int i = 0; i < 14; ++i) board.spaces[i].position = {float(i), 0, 0};
    board.paths = {{{0, 1, 2, 3, 4}, {1, 2, 3}}, {{5, 6, 7}, {0}}, {{8, 9, 10}, {0}}, {{11, 12, 13}, {0}}};
    board.Init(0, 4);
  }
  /// Walks every step the board asks for, then lands.
  void Walk() {
    // The limit of 100 ends the loop if the board never comes to rest.
    for (int i = 0; i < 100 && board.playerMoving && !board.waitingForInput; ++i) {
      const size_t before = screen.steps.size();
      board.StepDone();
      if (!board.playerMoving || board.waitingForInput) break;
      // No new step was reported, so the piece has arrived. Landing may start further steps, as on
      // a bonus space, and the loop then goes on with them.
      if (screen.steps.size() == before) board.Landed();
    }
  }
  // Makes a whole throw for the piece whose turn it is. At a fork it returns with the piece still
  // waiting, and the test must select a path and walk on.
  void Throw(int sum) {
    ASSERT_TRUE(board.Press());
    board.DiceSettled(sum);
    Walk();
  }
  Screen screen;
  // Declared after the recorder that it is built with, so that the recorder exists first and is
  // destroyed last.
  Board board{screen};
};

TEST_F(BoardTest, AThrowOfSevenWalksSevenSpacesAndPassesTheTurn) {
  // With a single path to follow there is no fork to ask about, so the walk runs on from space 4
  // to 5.
  board.paths[0].nextPaths = {1};
  Throw(7);
  EXPECT_EQ(screen.steps, (std::vector{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(board.players[0].currentPath, 1);
  EXPECT_EQ(board.players[0].previousPaths[0], 0);
  EXPECT_EQ(screen.turns, (std::vector{1}));
}

TEST_F(BoardTest, AForkOffersItsPathsAndThePressedOneTakesTheStepsLeft) {
  Throw(6);  // four steps to the end of path 0, two left
  ASSERT_EQ(screen.offers.size(), 1u);
  EXPECT_EQ(screen.offers[0], (std::vector{1, 2, 3}));
  EXPECT_TRUE(board.waitingForInput);
  EXPECT_FALSE(board.Press()) << "no throw while a piece waits";
  // The number is a place in the offer and not a path: entry 1 of {1, 2, 3} is path 2, so the two
  // steps left lead to spaces 8 and 9.
  board.SelectPath(1);
  Walk();
  EXPECT_EQ(screen.steps, (std::vector{1, 2, 3, 4, 8, 9}));
  EXPECT_EQ(board.players[0].currentLocation, 9);
  EXPECT_EQ(screen.turns, (std::vector{1}));
}

TEST_F(BoardTest, SpacesActWhenTheLastStepStopsOnThem) {
  struct Case {
    SpaceKind kind;
    int bonus;
    int points;  // before
    int location;
    int pointsAfter;
  };
  const Case cases[] = {
      {SpaceKind::BonusMovement, 2, 0, 4, 0},   // two further
      {SpaceKind::BonusMovement, -1, 0, 1, 0},  // one back
      {SpaceKind::BonusMovement, 0, 0, 2, 0},   // stands: the turn still passes
      {SpaceKind::PointsBonus, -5, 3, 2, 0},    // floored at 0
      {SpaceKind::PointsBonus, 4, 3, 2, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    // Cleared in place, as the board goes on reporting to this same object.
    screen = {};
    // The case before passed the turn on, and the checks look at the first piece.
    board.currentPlayerTurn = 0;
    board.spaces[2].kind = c.kind;
    board.spaces[2].bonus = c.bonus;
    board.players[0].points = c.points;
    Throw(2);
    EXPECT_EQ(board.players[0].currentLocation, c.location) << c.bonus;
    EXPECT_EQ(board.players[0].points, c.pointsAfter) << c.bonus;
    EXPECT_EQ(screen.turns, (std::vector{1})) << c.bonus;
    // SetUp sets just the positions of spaces that exist already, so the kind and bonus would
    // carry over into the next case.
    board.spaces[2] = {};
  }
}

TEST_F(BoardTest, GoingBackPastTheFirstSpaceStopsThereAndPassesTheTurn) {
  board.spaces[1].kind = SpaceKind::BonusMovement;
  board.spaces[1].bonus = -3;
  // The throw leads to space 1 and the bonus sends the piece 3 back. One step reaches space 0, and
  // the other two are given up with an error.
  Throw(1);
  EXPECT_EQ(board.players[0].locationIntOnPath, 0);
  EXPECT_EQ(board.players[0].currentLocation, 0);
  EXPECT_EQ(screen.errors, (std::vector<std::string>{"You need to remake to board to not go backwards so much"}));
  EXPECT_EQ(screen.turns, (std::vector{1}));
}

TEST_F(BoardTest, GoingBackFollowsTheHistoryAndATeleportReplacesIt) {
  board.paths[0].nextPaths = {2};
  board.spaces[9].kind = SpaceKind::BonusMovement;
  board.spaces[9].bonus = -2;
  Throw(6);  // 1 2 3 4 8 9, then back to 8 and 4
  EXPECT_EQ(board.players[0].currentLocation, 4);
  EXPECT_EQ(board.players[0].currentPath, 0);
  // Going back into path 0 used up the entry for it; -1 marks an empty one.
  EXPECT_EQ(board.players[0].previousPaths[0], -1);

  // Gives the turn back to the first piece, which stands on space 4.
  board.currentPlayerTurn = 0;
  board.spaces[6].kind = SpaceKind::TeleportMovement;
  board.spaces[6].teleportPath = 3;
  board.spaces[6].teleportLocation = 12;
  board.spaces[6].newPreviousPaths = {2, 1, -1};
  board.paths[0].nextPaths = {1};
  Throw(2);  // 4 -> 5 -> 6, off to 12
  EXPECT_EQ(screen.teleports, 1);
  EXPECT_EQ(board.players[0].currentLocation, 12);
  // Space 12 is at index 1 of path 3, which holds 11, 12 and 13.
  EXPECT_EQ(board.players[0].locationIntOnPath, 1);
  EXPECT_EQ(board.players[0].previousPaths, (std::array{2, 1, -1}));
}

TEST_F(BoardTest, FourPiecesStandAtTheCornersOfASpaceAndTurnsGoRound) {
  // Space 0 lies at the origin, so these are the bare offsets of the corners, one for each piece.
  const Vector3 corners[] = {{-0.475f, 0, 0.475f}, {0.475f, 0, 0.475f}, {-0.475f, 0, -0.475f}, {0.475f, 0, -0.475f}};
  for (int piece = 0; piece < 4; ++piece) EXPECT_EQ(board.RestingSpot(piece, 0), corners[piece]);
  for (int turn = 0; turn < 5; ++turn) {
    board.paths[0].nextPaths = {1};
    Throw(1);
  }
  EXPECT_EQ(screen.turns, (std::vector{1, 2, 3, 0, 1}));
  // The fifth throw is the first piece's second, so it stands on space 2 while the others are on
  // space 1.
  EXPECT_EQ(board.players[0].currentLocation, 2);
  EXPECT_EQ(board.spaces[1].playersOnSpot, (std::array{-1, 1, 2, 3})) << "the first piece left its corner";
}

}  // namespace
}  // namespace pelluna::Boardgame
