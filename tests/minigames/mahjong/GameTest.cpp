#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "minigames/mahjong/model/Game.h"

namespace pelluna::Mahjong {
namespace {

struct Screen : GameEvents {
  std::vector<Variable> reports;
  std::vector<int> levelComplete;
  std::string timer;
  int level = 0, score = 0, tiles = 0;
  int hints = 0;
  std::vector<Piece*> expired;
  bool noMoreMoves = false, outOfTime = false, autoShuffle = false;
  void SetTimer(int m, int s) override { timer = std::to_string(m) + ":" + std::to_string(s); }
  void UpdateTopPanelInfo(int l, int s, int t) override { level = l, score = s, tiles = t; }
  void ShowLevelComplete(int points) override { levelComplete.push_back(points); }
  void ToggleNoMoreMoves(bool on) override { noMoreMoves = on; }
  void ToggleOutOfTime(bool on) override { outOfTime = on; }
  void ToggleAutoShuffle(bool on) override { autoShuffle = on; }
  void ShowHint(Piece&, Piece&) override { ++hints; }
  void Expired(Piece& piece) override { expired.push_back(&piece); }
  void GameOver(const Variable& record) override { reports.push_back(record); }
};

class GameTest : public testing::Test {
 protected:
  void Start(const std::string& mode, int seed = 9) {
    game.board.random.Seed(seed);
    game.StartGame(mode);
  }
  bool PlayPair() {
    if (!game.board.FindHint(true)) return false;
    Piece* a = game.board.Hints().obj1;
    Piece* b = game.board.Hints().obj2;
    game.Click(a);
    game.Click(b);
    return true;
  }
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) game.Update(0.05f);
  }
  /// Plays by the hints, dealing anew when stuck, until one pair is left.
  void LeaveOnePair() {
    for (int turn = 0; game.board.Pieces().size() > 2; ++turn) {
      ASSERT_LT(turn, 200);
      if (!PlayPair()) game.board.Shuffle();
    }
  }

  Screen screen;
  Game game{screen};
};

TEST_F(GameTest, ModesSetTheirClockAndTheTilesThatCount) {
  Start(kModeClassic);
  EXPECT_EQ(screen.timer, "15:0");
  EXPECT_EQ(game.gameModeIndex, 1);
  EXPECT_EQ(screen.tiles, 144);
  Start(kModeTarget);
  EXPECT_EQ(game.gameModeIndex, 2);
  EXPECT_EQ(screen.tiles, 36);
  Start(kModeQuick);
  EXPECT_EQ(screen.timer, "5:0");
  EXPECT_EQ(game.gameModeIndex, 3);
  EXPECT_EQ(screen.tiles, 72);
  EXPECT_EQ(screen.level, 1);
  EXPECT_EQ(screen.score, 0);
}

TEST_F(GameTest, AClearedBoardAddsItsBonusOnceForgetsItsUndoAndLevelTwoFollows) {
  Start(kModeQuick);
  LeaveOnePair();
  const int before = game.Record().score;
  Wait(10);
  const float left = game.Timer();
  ASSERT_TRUE(PlayPair());
  ASSERT_EQ(screen.levelComplete.size(), 1u);
  const int bonus = 4 + static_cast<int>(static_cast<int>(left) / 300.0f * 10);
  EXPECT_EQ(screen.levelComplete[0], bonus);
  const int cleared = game.Record().score;
  EXPECT_EQ(cleared - before, game.board.undoScore + bonus);
  EXPECT_TRUE(game.UndoShown());
  // The undo button shows for the next level, but takes nothing back from the cleared board.
  game.UndoTile();
  EXPECT_EQ(game.Record().score, cleared);
  EXPECT_EQ(game.board.Pieces().size(), 0u);
  // The last pair's burst still ends a second later, hiding the two tiles while the bonus shows.
  screen.expired.clear();
  Wait(1.1f);
  ASSERT_EQ(screen.expired.size(), 2u);
  EXPECT_FALSE(screen.expired[0]->active);
  EXPECT_FALSE(screen.expired[1]->active);
  Wait(1.0f);
  EXPECT_EQ(game.Record().level, 2);
  EXPECT_EQ(screen.level, 2);
  EXPECT_EQ(game.board.Pieces().size(), 72u);
  EXPECT_GT(game.Timer(), 299);
  EXPECT_EQ(game.Record().score, cleared);
  EXPECT_TRUE(game.board.touchable);
}

// The shuffle shown with the board-clear bonus belongs to the next level: a press before that level is laid out
// does not use it up.
TEST_F(GameTest, TheShuffleShownWithTheBonusWaitsForTheNextLevel) {
  Start(kModeQuick);
  ASSERT_TRUE(PlayPair());
  game.ShuffleTile();
  ASSERT_FALSE(game.ShuffleShown());
  LeaveOnePair();
  ASSERT_TRUE(PlayPair());
  ASSERT_TRUE(game.levelComplete);
  EXPECT_TRUE(game.ShuffleShown());
  game.ShuffleTile();
  EXPECT_TRUE(game.ShuffleShown());
  Wait(2.1f);
  ASSERT_EQ(game.Record().level, 2);
  EXPECT_TRUE(game.ShuffleShown());
  game.ShuffleTile();
  EXPECT_FALSE(game.ShuffleShown());
}

TEST_F(GameTest, TargetLevelsEndWithTheLastTargetTileWhileOthersRemain) {
  Start(kModeTarget);
  for (int turn = 0; screen.levelComplete.empty(); ++turn) {
    ASSERT_LT(turn, 400);
    std::map<int, Piece*> seen;
    bool played = false;
    for (Piece* p : game.board.Pieces()) {
      if (p->tileNum != kTargetClass || !p->isRemovable()) continue;
      if (Piece* other = seen[p->imageNum]) {
        game.Click(other);
        game.Click(p);
        played = true;
        break;
      }
      seen[p->imageNum] = p;
    }
    if (!played) game.board.Shuffle();
    EXPECT_EQ(screen.tiles, game.board.GetCountTiles());
  }
  EXPECT_EQ(screen.tiles, 0);
  EXPECT_EQ(game.board.Pieces().size(), 108u);
  EXPECT_TRUE(game.levelComplete);
}

TEST_F(GameTest, AHintShowsAfterTenIdleSecondsAndThenEveryTen) {
  Start(kModeClassic);
  Wait(9.9f);
  EXPECT_EQ(screen.hints, 0);
  Wait(0.3f);
  EXPECT_EQ(screen.hints, 1);
  EXPECT_TRUE(game.board.Hints().obj1->hint);
  game.board.enableHint = false;
  Wait(10.1f);
  EXPECT_EQ(screen.hints, 1);
}

TEST_F(GameTest, OneShuffleALevelThenAStuckBoardEndsTheGame) {
  Start(kModeQuick);
  ASSERT_TRUE(PlayPair());
  game.ShuffleTile();
  EXPECT_FALSE(game.ShuffleShown());
  EXPECT_FALSE(game.UndoShown());
  // No face matches any more: the board is stuck, and with the shuffle used up the game ends.
  int face = 100;
  for (Piece* p : game.board.Pieces()) p->imageNum = face++;
  game.board.Shuffle();
  game.board.noMoves = false;
  Wait(1.1f);
  EXPECT_TRUE(screen.noMoreMoves);
  EXPECT_FALSE(screen.autoShuffle);
  Wait(2.1f);
  ASSERT_EQ(screen.reports.size(), 1u);
  EXPECT_EQ(screen.reports[0].level, 1);
  EXPECT_EQ(screen.reports[0].GetExit(), 0);
  Wait(5);
  game.GameOver();
  EXPECT_EQ(screen.reports.size(), 1u);
}

TEST_F(GameTest, AStuckBoardWithItsShuffleLeftIsDealtAnewAfterASecond) {
  Start(kModeQuick);
  int face = 100;
  for (Piece* p : game.board.Pieces()) p->imageNum = face++;
  game.board.Shuffle();
  game.board.noMoves = false;
  Wait(1.05f);
  EXPECT_TRUE(screen.autoShuffle);
  // Faces are unique, so no deal frees a pair: the bounded deal gives up and says so.
  Wait(1.1f);
  EXPECT_FALSE(screen.autoShuffle);
  EXPECT_TRUE(screen.noMoreMoves);
  Wait(2.1f);
  EXPECT_EQ(screen.reports.size(), 1u);
}

TEST_F(GameTest, TimeRunningOutEndsTheGameTwoSecondsLaterWithTheScoreReached) {
  Start(kModeQuick);
  ASSERT_TRUE(PlayPair());
  Wait(300.1f);
  EXPECT_TRUE(screen.outOfTime);
  EXPECT_FALSE(game.board.touchable);
  EXPECT_TRUE(screen.reports.empty());
  Wait(2.2f);
  ASSERT_EQ(screen.reports.size(), 1u);
  EXPECT_EQ(screen.reports[0].score, game.Record().score);
  EXPECT_GT(screen.reports[0].score, 0);
}

// The arcade journey's play, move for move, on its seed: it taps a blocked tile, waits for the hint, takes and undoes
// the hinted pair, then clears the quick deal by the hints alone, with no shuffle, and sees level 2.
TEST_F(GameTest, TheJourneysSeededDealClearsByItsHintsAlone) {
  Start(kModeQuick, 2);
  game.Click(game.board.GetBlockAt(2, 1, 0));
  EXPECT_EQ(game.board.FirstSelected(), nullptr);
  Wait(11);
  ASSERT_EQ(screen.hints, 1);
  ASSERT_TRUE(PlayPair());
  EXPECT_EQ(screen.tiles, 70);
  game.UndoTile();
  EXPECT_EQ(screen.tiles, 72);
  int pairs = 0;
  while (screen.levelComplete.empty()) {
    ASSERT_LT(pairs, 36);
    game.Update(0.05f);
    ASSERT_TRUE(game.board.FindHint(false));
    Piece* a = game.board.Hints().obj1;
    Piece* b = game.board.Hints().obj2;
    game.Click(a);
    game.Click(b);
    ++pairs;
  }
  EXPECT_EQ(pairs, 36);
  EXPECT_FALSE(screen.autoShuffle);
  EXPECT_TRUE(game.ShuffleShown());
  Wait(2.1f);
  EXPECT_EQ(screen.level, 2);
}

TEST_F(GameTest, ABotPlaysByTheHintsUntilTheGameEndsAndItReportsOnce) {
  Start(kModeQuick, 21);
  int pairs = 0;
  while (screen.reports.empty()) {
    if (game.board.touchable && !game.levelComplete && PlayPair()) ++pairs;
    game.Update(0.5f);
    ASSERT_LT(pairs, 2000);
  }
  EXPECT_EQ(screen.reports.size(), 1u);
  EXPECT_GT(pairs, 10);
  EXPECT_EQ(screen.reports[0].score, game.Record().score);
  EXPECT_EQ(screen.reports[0].level, game.Record().level);
  EXPECT_EQ(screen.reports[0].GetDifficulty(), 0);
}

}  // namespace
}  // namespace pelluna::Mahjong
