/*
 * Plays the mahjong board through its model, with clicks as AddSelectObject and time as Tick,
 * while a recorder takes the sounds, points and shuffle requests that the board sends out. The
 * board deals a layout from a seed, and a tile is removable only while its neighbours leave it
 * free. Two matching clicks remove a pair, which an undo can put back until the next removal.
 * Hints and shuffles both rest on the same test for free tiles. Most tests start a mode, then let
 * the hint choose the pairs to remove.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "minigames/mahjong/model/Board.h"

namespace pelluna::Mahjong {
namespace {

// Stands in for the game around the board. An undo takes its points from the same sum, so a
// removal and its undo must come back to 0.
struct Recorder : BoardEvents {
  std::vector<std::string> sounds;
  int score = 0;
  int autoShuffles = 0;
  void PlaySelect() override { sounds.push_back("select"); }
  void PlayBlock() override { sounds.push_back("block"); }
  void PlayUndo() override { sounds.push_back("undo"); }
  void PlayDestroy(const std::string& kind) override { sounds.push_back(kind); }
  void AddScore(int points) override { score += points; }
  void UndoScore(int points) override { score -= points; }
  void AutoShuffle() override { ++autoShuffles; }
};

class BoardTest : public testing::Test {
 protected:
  void Start(const std::string& mode, int seed = 7) {
    // Seeded before the start, because the deal already draws from these numbers.
    board.random.Seed(seed);
    board.StartGame(mode, record);
  }
  std::vector<Piece*> Free() const {
    std::vector<Piece*> free;
    for (Piece* piece : board.Pieces())
      if (piece->isRemovable()) free.push_back(piece);
    return free;
  }
  std::vector<int> PerFloor(const std::vector<Piece*>& pieces) const {
    std::vector<int> counts;
    for (const Piece* piece : pieces) {
      const auto floor = static_cast<size_t>(piece->floor);
      // Grows only as far as the highest floor among the pieces given. A floor below it with no
      // piece still gets its 0.
      if (counts.size() <= floor) counts.resize(floor + 1);
      ++counts[floor];
    }
    return counts;
  }
  /// The free pair the hint proposes.
  std::pair<Piece*, Piece*> Pair() {
    // True asks for a fresh search even if the tiles have not changed, so the pair fits the board
    // as it is now.
    EXPECT_TRUE(board.FindHint(true));
    return {board.Hints().obj1, board.Hints().obj2};
  }
  // Needs a board with no tile chosen: otherwise the first click would be taken as the second half
  // of a pair.
  void RemovePair() {
    auto [a, b] = Pair();
    board.AddSelectObject(a);
    board.AddSelectObject(b);
  }

  Recorder events;
  Variable record;
  Board board{events};
};

TEST_F(BoardTest, LayoutsHoldTheirTilesPerFloorAndDealEveryFaceFourTimes) {
  struct Case {
    std::string mode;
    std::vector<int> floors;
    std::vector<int> free;
    std::map<int, int> perClass;
  };
  // Each mode's floors and classes add up to the same number: 87 + 36 + 16 + 4 + 1 = 144 = 4 x 36
  // for classic and target, 39 + 21 + 7 + 5 = 72 = 2 x 36 for quick.
  for (const Case& c :
       std::vector<Case>{{kModeClassic, {87, 36, 16, 4, 1}, {14, 12, 8, 0, 1}, {{0, 36}, {1, 36}, {2, 36}, {3, 36}}},
                         {kModeTarget, {87, 36, 16, 4, 1}, {14, 12, 8, 0, 1}, {{0, 36}, {1, 36}, {2, 36}, {5, 36}}},
                         {kModeQuick, {39, 21, 7, 5}, {8, 10, 2, 4}, {{0, 36}, {1, 36}}}}) {
    SCOPED_TRACE(c.mode);
    Start(c.mode);
    EXPECT_EQ(PerFloor(board.Pieces()), c.floors);
    // The free-tile test reads the positions only, whatever the faces.
    auto free = PerFloor(Free());
    // Top floors without a free tile would be missing from the counts, so the list is filled up
    // with zeros to the layout's height.
    free.resize(c.floors.size());
    EXPECT_EQ(free, c.free);
    std::map<int, int> perFace, perClass;
    for (const Piece* piece : board.Pieces()) {
      ++perFace[piece->imageNum];
      ++perClass[piece->tileNum];
    }
    EXPECT_EQ(perClass, c.perClass);
    for (const auto& [face, count] : perFace) EXPECT_EQ(count, 4) << face;
  }
  EXPECT_EQ(board.GetCountTiles(), 72);
  Start(kModeTarget);
  // 144 tiles lie on the board in this mode, so the count is not simply the number of pieces.
  EXPECT_EQ(board.GetCountTiles(), 36);
}

TEST_F(BoardTest, TheTopTileCoversTheFourBelowItUntilItIsGone) {
  Start(kModeClassic);
  // The half steps put this tile over the corner where four tiles of floor 3 meet, so it rests on
  // all of them. That is why floor 3 has no free tile at the start.
  Piece* top = board.GetBlockAt(6.5f, 3.5f, 4);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->neighborSet.bottomCount, 4);
  for (const auto& [c, r] : std::vector<std::pair<float, float>>{{6, 3}, {7, 3}, {6, 4}, {7, 4}}) {
    Piece* below = board.GetBlockAt(c, r, 3);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->neighborSet.topCount, 1);
  }
  // Takes the tile out of its neighbours' counts only; it is not removed from the board as a click
  // would do.
  top->neighborSet.RemoveAllNeighbors();
  // Each of the four has one open side once nothing lies on it.
  for (const auto& [c, r] : std::vector<std::pair<float, float>>{{6, 3}, {7, 3}, {6, 4}, {7, 4}})
    EXPECT_TRUE(board.GetBlockAt(c, r, 3)->isRemovable());
}

TEST_F(BoardTest, ClicksSelectRefuseBlockedTilesAndRemoveMatchingPairs) {
  Start(kModeClassic);
  std::vector<Piece*> free = Free();
  Piece* blocked = board.GetBlockAt(6, 3, 3);
  Piece* other = nullptr;
  for (Piece* piece : free)
    if (piece->imageNum != free[0]->imageNum) other = piece;
  ASSERT_NE(other, nullptr);

  board.AddSelectObject(free[0]);
  EXPECT_TRUE(free[0]->selected);
  // A click on a covered tile is refused and also drops the tile chosen before it.
  board.AddSelectObject(blocked);
  EXPECT_EQ(board.FirstSelected(), nullptr);
  EXPECT_FALSE(free[0]->selected);

  board.AddSelectObject(free[0]);
  // A free tile that does not match drops the choice as well, and does not become the new choice
  // itself.
  board.AddSelectObject(other);
  EXPECT_EQ(board.FirstSelected(), nullptr);
  EXPECT_FALSE(other->selected);

  board.AddSelectObject(free[0]);
  // A second click on the chosen tile lets go of it; it is never paired with itself.
  board.AddSelectObject(free[0]);
  EXPECT_EQ(board.FirstSelected(), nullptr);
  // Three first clicks and one refusal. The mismatch and the second click on the same tile make no
  // sound.
  EXPECT_EQ(events.sounds, (std::vector<std::string>{"select", "block", "select", "select"}));

  RemovePair();
  // 144 - 2 = 142. Two more tiles of the face are still in play, so the pair earns the plain tile
  // reward of 10 and its sound.
  EXPECT_EQ(board.Pieces().size(), 142u);
  EXPECT_EQ(events.score, 10);
  EXPECT_EQ(events.sounds.back(), "tile");
}

TEST_F(BoardTest, RewardsGrowForTheLastPairOfAFaceAndOfAClass) {
  struct Case {
    std::string mode;
    int tile, type, cls;
  };
  for (const Case& c :
       std::vector<Case>{{kModeClassic, 10, 13, 18}, {kModeQuick, 3, 4, 5}, {kModeTarget, 10, 20, 22}}) {
    board.gameMode = c.mode;
    EXPECT_EQ(board.GetRewPoints(kRewTile), c.tile) << c.mode;
    EXPECT_EQ(board.GetRewPoints(kRewType), c.type) << c.mode;
    EXPECT_EQ(board.GetRewPoints(kRewClass), c.cls) << c.mode;
  }
  // A mode that the table does not know earns nothing and is not an error.
  board.gameMode = "other";
  EXPECT_EQ(board.GetRewPoints(kRewClass), 0);
}

TEST_F(BoardTest, TheBoardClearBonusScalesWithLevelAndTimeLeft) {
  struct Case {
    std::string mode;
    int level;
    float timeLeft;
    int bonus;
  };
  for (const Case& c : std::vector<Case>{{kModeClassic, 2, 450.9f, 122},
                                         {kModeQuick, 1, 150, 9},
                                         {kModeTarget, 1, 900, 184},
                                         {kModeQuick, 1, 0, 4}}) {
    Start(c.mode);
    // Set after the start, so that the start cannot write over them.
    board.currentLevel = c.level;
    board.timeLeft = c.timeLeft;
    EXPECT_EQ(board.GetClearAllBonus(), c.bonus) << c.mode;
    EXPECT_TRUE(record.gameCompleted);
  }
}

TEST_F(BoardTest, UndoPutsTheLastPairBackWithItsLinksAndTakesItsPointsAgain) {
  Start(kModeQuick, 3);
  // Keyed by the piece's address: the undo has to put the same objects back, as a new one would
  // have no counts here and fail the comparison below.
  std::map<const Piece*, std::vector<int>> counts;
  for (const Piece* p : board.Pieces())
    counts[p] = {p->neighborSet.leftCount, p->neighborSet.rightCount, p->neighborSet.topCount,
                 p->neighborSet.bottomCount};
  auto [a, b] = Pair();
  const int face = a->imageNum;
  board.AddSelectObject(a);
  board.AddSelectObject(b);
  EXPECT_GT(events.score, 0);
  EXPECT_TRUE(board.Hints().WasRemovedAtLeastOnce(face));
  // Undone while the burst still plays: the expiry that follows hides nothing.
  board.Tick(0.5f);
  board.UseUndo();
  // 1.5 seconds after the removal, so the one-second burst would have run out by now.
  board.Tick(1);
  EXPECT_EQ(events.score, 0);
  EXPECT_FALSE(board.Hints().WasRemovedAtLeastOnce(face));
  EXPECT_TRUE(a->active && b->active);
  EXPECT_EQ(board.Pieces().size(), 72u);
  for (const Piece* p : board.Pieces())
    EXPECT_EQ(counts[p], (std::vector<int>{p->neighborSet.leftCount, p->neighborSet.rightCount, p->neighborSet.topCount,
                                           p->neighborSet.bottomCount}));
  // Nothing is recorded after an undo.
  board.UseUndo();
  EXPECT_EQ(events.score, 0);
  EXPECT_EQ(board.Pieces().size(), 72u);

  // A removal makes the pair before it permanent; the burst hides a pair after a second.
  RemovePair();
  auto [c, d] = Pair();
  board.AddSelectObject(c);
  board.AddSelectObject(d);
  board.Tick(1.01f);
  EXPECT_FALSE(c->active || d->active);
  // Only the second pair comes back: 72 - 2 - 2 + 2 = 70. It has already been hidden, so the undo
  // has to make it active again too.
  board.UseUndo();
  EXPECT_TRUE(c->active && d->active);
  EXPECT_EQ(board.Pieces().size(), 70u);
}

// A tile chosen while the pair above it was away is covered again once the pair is put back: it is no longer chosen,
// and no pair can be made with it.
TEST_F(BoardTest, UndoDropsAChosenTileThatThePairPutBackCovers) {
  // Three tiles apart on the table, and one lying on the first.
  Layout layout(2, std::vector<std::vector<int>>(1, std::vector<int>(13, 0)));
  // Indices are floor, row and column, and two columns make one unit across: columns 6 and 12 are
  // the tiles found at 3 and 6 below.
  layout[0][0][0] = layout[0][0][6] = layout[0][0][12] = layout[1][0][0] = kMarkerTile;
  board.StartWith(kModeQuick, record, layout, QuickTiles());
  Piece* under = board.GetBlockAt(0, 0, 0);
  Piece* partner = board.GetBlockAt(3, 0, 0);
  Piece* side = board.GetBlockAt(6, 0, 0);
  Piece* above = board.GetBlockAt(0, 0, 1);
  ASSERT_TRUE(under && partner && side && above);
  // The types are set after the deal, which gives out its own. The tile underneath matches its
  // partner and the one above matches the side tile, so each pair is known.
  under->setType("20", "1");
  partner->setType("20", "1");
  side->setType("10", "0");
  above->setType("10", "0");
  EXPECT_FALSE(under->isRemovable());

  board.AddSelectObject(above);
  board.AddSelectObject(side);
  ASSERT_EQ(board.Pieces().size(), 2u);
  // Free only because the tile above it is away.
  board.AddSelectObject(under);
  EXPECT_EQ(board.FirstSelected(), under);

  board.UseUndo();
  EXPECT_FALSE(under->isRemovable());
  EXPECT_EQ(board.FirstSelected(), nullptr);
  EXPECT_FALSE(under->selected);
  // Had the covered tile stayed chosen, this click would have removed it with its partner. Instead
  // it is a first click and all four tiles stay.
  board.AddSelectObject(partner);
  EXPECT_EQ(board.Pieces().size(), 4u);
  EXPECT_EQ(board.FirstSelected(), partner);
}

TEST_F(BoardTest, TheHintNamesTheBestFreePairAndIsKeptUntilTheTilesChange) {
  Start(kModeClassic, 11);
  ASSERT_TRUE(board.FindHint(true));
  const Piece* a = board.Hints().obj1;
  const Piece* b = board.Hints().obj2;
  EXPECT_EQ(a->imageNum, b->imageNum);
  EXPECT_TRUE(a->isRemovable() && b->isRemovable());
  // No other free pair is worth more.
  std::map<int, std::vector<float>> values;
  for (Piece* p : Free()) values[p->imageNum].push_back(p->value());
  // The small margin allows for rounding in the sums.
  const float best = a->value() + b->value() + 0.001f;
  for (auto& [face, list] : values) {
    // The bound is checked for faces with two or three free tiles; a face with all four free is
    // left out of the comparison.
    if (list.size() < 2 || list.size() == 4) continue;
    // Sorted from the highest down, so the first two are the best pair of the face.
    std::sort(list.rbegin(), list.rend());
    EXPECT_LE(list[0] + list[1], best) << face;
  }
  const int searches = board.Hints().searches;
  EXPECT_TRUE(board.FindHint(false));
  EXPECT_EQ(board.Hints().searches, searches);
  RemovePair();
  board.FindHint(false);
  // One search is the forced one inside RemovePair. The other comes from this call, because the
  // removal has changed the tiles and the kept hint no longer holds.
  EXPECT_EQ(board.Hints().searches, searches + 2);
}

TEST_F(BoardTest, AGroupOfTwoIsWorthItsTwoTilesAndOfThreeItsBestTwo) {
  Start(kModeQuick);
  std::vector<Piece*> free = Free();
  Group group;
  group.Add(free[0]);
  group.Add(free[1]);
  EXPECT_FLOAT_EQ(group.value, free[0]->value() + free[1]->value());
  // The third tile puts the members in order of value and the sum takes the first two: values of
  // 1, 3 and 2 would give 3 + 2 = 5.
  group.Add(free[2]);
  EXPECT_FLOAT_EQ(group.value, group.members[0]->value() + group.members[1]->value());
  EXPECT_GE(group.members[0]->value(), group.members[2]->value());
}

TEST_F(BoardTest, EveryShuffleLeavesAFreePairAndAStackThatCannotGivesUp) {
  Start(kModeQuick, 5);
  // Each round takes two tiles, from 72 down to 2, so shuffles are tried on boards of every even
  // size from 72 to 4.
  while (board.Pieces().size() >= 3) {
    ASSERT_TRUE(board.Shuffle());
    std::map<int, int> freeFaces;
    bool pair = false;
    // Turns true at the second free tile of a face and stays so.
    for (Piece* p : Free()) pair |= ++freeFaces[p->imageNum] == 2;
    ASSERT_TRUE(pair) << board.Pieces().size();
    RemovePair();
  }

  // Four tiles on one another: only the top one is ever free.
  Layout stack(4, std::vector<std::vector<int>>(1, std::vector<int>(1, kMarkerTile)));
  board.StartWith(kModeQuick, record, stack, QuickTiles());
  EXPECT_TRUE(board.noMoves);
  EXPECT_FALSE(board.Shuffle());
  EXPECT_TRUE(board.noMoves);
  // While the board is marked as having no moves it does not ask for a shuffle, so a stack that
  // cannot be solved does not ask again and again.
  board.Tick(5);
  EXPECT_EQ(events.autoShuffles, 0);
}

TEST_F(BoardTest, AnIdleBoardWithNoFreePairAsksForAShuffleAfterOneSecond) {
  Start(kModeQuick);
  // Faces that never match, dealt without a shuffle.
  int face = 100;
  for (Piece* p : board.Pieces()) p->imageNum = face++;
  // A shuffle cannot make a pair out of faces that are all different, so it gives up and marks the
  // board.
  board.Shuffle();
  EXPECT_TRUE(board.noMoves);
  // The mark is cleared by hand, as it would keep the board from asking.
  board.noMoves = false;
  board.timeToShowHint = 0;
  board.Tick(0.9f);
  EXPECT_EQ(events.autoShuffles, 0);
  // 0.9 + 0.2 = 1.1 seconds idle. The request also sets the mark again.
  board.Tick(0.2f);
  EXPECT_EQ(events.autoShuffles, 1);
  EXPECT_TRUE(board.noMoves);
}

}  // namespace
}  // namespace pelluna::Mahjong
