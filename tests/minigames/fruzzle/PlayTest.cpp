#include <algorithm>

#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Bug.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "tests/minigames/fruzzle/FruzzleFixture.h"

namespace pelluna::Fruzzle {
namespace {

/// No obstacles, five colours, bonuses, and a goal that these tests do not reach.
constexpr int kOpenLevel = 11;

int CountOf(const Berries& berries, bool (*test)(const Berry&)) {
  return static_cast<int>(
      std::count_if(berries.begin(), berries.end(), [&](const auto& berry) { return test(*berry); }));
}

TEST_F(FruzzleTest, OnlyNeighboursOfOneColourChainAndALinkCanBeTakenBack) {
  StartLevel(kOpenLevel);
  Lay({"rgrrggg", "grbrggg", "rbbbggg"});

  Play({{0, 0}, {1, 1}});
  Play({{0, 0}, {2, 0}, {3, 0}});
  Play({{0, 0}, {1, 0}, {0, 1}});
  Play({{0, 0}, {1, 1}, {2, 0}, {1, 1}});
  EXPECT_EQ(game->steps, 16);
  EXPECT_EQ(game->scores, 0);

  // Going back to an earlier berry than the last but one changes nothing.
  Draw({{0, 0}, {1, 1}, {2, 0}, {3, 0}, {0, 0}, {3, 1}});
  Do("screenshot chain\nrelease\nadvance 0.1\nscreenshot pop");
  EXPECT_EQ(game->steps, 15);
  EXPECT_EQ(game->scores, 3 * 8 + 2 * 9);
  EXPECT_EQ(game->levelPoints, game->scores);
}

TEST_F(FruzzleTest, LongChainsAndEveryFifthMoveEarnBonuses) {
  StartLevel(kOpenLevel);
  const auto bonuses = [this] {
    return CountOf(game->board.AllBerries(), [](const Berry& berry) { return berry.IsBonus(); });
  };
  Lay({"rrrrrrr", "rrrrrrr"});
  std::vector<Cell> snake;
  for (int step = 0; step < 14; ++step) snake.push_back(step < 7 ? Cell{step, 0} : Cell{13 - step, 1});
  Play(snake);
  EXPECT_EQ(bonuses(), 2);

  for (int move = 1; move <= 5; ++move) {
    Lay({"ggg...."});
    Play({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(bonuses(), move < 5 ? 2 : 3) << move;
  }
}

TEST_F(FruzzleTest, ABonusClearsItsLineAndSetsOffTheBonusesInIt) {
  StartLevel(kOpenLevel);
  Lay({"rrr...."});
  game->board.BerryAt({1, 0})->MakeBerryBonus(false);
  game->board.BerryAt({1, 5})->MakeBerryBonus(true);
  const Berries before = game->board.AllBerries();

  Play({{0, 0}, {1, 0}, {2, 0}});

  for (size_t index = 0; index < before.size(); ++index) {
    const Cell cell = kAllCells[index];
    const bool popped = cell.i == 1 || cell.j == 5 || (cell.j == 0 && cell.i < 3);
    EXPECT_EQ(!before[index], popped) << cell.i << "," << cell.j;
  }
  // 17 pieces of 8, two of them bonuses, and 0 to 5 more for each three along the chain.
  EXPECT_EQ(game->scores, 17 * 8 + 2 * 5 + 3 * (1 + 2 + 3 + 4) + 2 * 5);
}

TEST_F(FruzzleTest, AJarFallsAndCountsAndTheNextOneFollows) {
  StartLevel(12);
  Do("see \"0/2\"\nscreenshot jars");
  // With its neighbours in place it cannot slide aside.
  Play({{1, 6}, {1, 7}, {1, 8}});
  Do("see \"1/2\"");

  Play(FindChain());
  EXPECT_EQ(game->countOfAddingItems, 1);
  for (int move = 0; move < 5 && game->levelPoints < 2; ++move) Play(FindChain());
  EXPECT_EQ(game->countOfAddingItems, 1);
}

TEST_F(FruzzleTest, AJarThatFoundNoRoomStillComes) {
  StartLevel(13);
  game->countOfSplashes = 0;
  Lay({"rrr...."});
  Play({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(game->countOfAddingItems, 1);
}

TEST_F(FruzzleTest, RotUnderAChainIsCleared) {
  StartLevel(5);
  Do("screenshot rot");
  Play({{2, 6}, {3, 6}, {4, 6}});
  Do("see \"3/9\"");
  EXPECT_EQ(game->scores, 3 * 11);
  EXPECT_FALSE((game->board.dirts[{3, 6}]));
  EXPECT_TRUE((game->board.dirts[{3, 5}]));
}

TEST_F(FruzzleTest, FliesLeaveFromBesideAChainButNotFromItsCorners) {
  StartLevel(20);
  Do("screenshot flies");
  Play({{2, 3}, {3, 3}, {4, 3}});
  std::vector<int> columns;
  for (const Weak<Bug>& bug : game->board.bugs) columns.push_back(bug->cell.i);
  EXPECT_EQ(columns, (std::vector{0, 1, 5, 6}));
}

TEST_F(FruzzleTest, CellsUnderABoxAreFilledBySlides) {
  StartLevel(4);
  Lay({".......", ".......", ".......", ".......", ".......", ".......", ".......", ".r.....", ".rr...."});
  const Berries before = game->board.AllBerries();
  Play({{1, 7}, {1, 8}, {2, 8}});
  EXPECT_TRUE(Contains(before, game->board.BerryAt({1, 7})));
  EXPECT_TRUE(Contains(before, game->board.BerryAt({1, 8})));
}

class FruzzleBot : public FruzzleTest, public testing::WithParamInterface<int> {};

TEST_P(FruzzleBot, EveryMoveComesToRestWithEachPieceInACellOfItsOwn) {
  StartLevel(GetParam());
  while (game->AcceptsInput()) {
    const std::vector<Cell> chain = FindChain();
    if (chain.empty()) break;
    const int steps = game->steps;
    Play(chain);
    ASSERT_EQ(game->steps, steps - 1);

    ASSERT_EQ(constructor->FindAllInChildren<Berry>().size(), game->board.AllBerries().size());
    for (const Cell cell : kAllCells) {
      const Weak<Berry> berry = game->board.BerryAt(cell);
      if (!berry) continue;
      ASSERT_EQ(berry->cell, cell);
      ASSERT_EQ(berry->Position(), cell.Position());
      ASSERT_FALSE(game->board.IsEmpty({cell.i, cell.j + 1}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, FruzzleBot, testing::Range(0, Constants::COUNT_OF_LEVELS));

}  // namespace
}  // namespace pelluna::Fruzzle
