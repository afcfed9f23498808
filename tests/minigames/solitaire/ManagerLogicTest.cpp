// A run of deals against the clock, driven by ticks.

#include "minigames/solitaire/model/ManagerLogic.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"

namespace pelluna::Solitaire {
namespace {

/// Position cards that clear in order 27, 26, ..., 0 onto a waste ace, by ranks 2, 3, 4, ... around the deck.
DataWinningMode Clearable() {
  DataWinningMode deal;
  int rank = 1;
  std::vector<int> ranks(28);
  for (int position = 27; position >= 0; --position) ranks[position] = rank = rank % 13 + 1;
  for (int i = 0; i < 52; ++i) deal.cards.push_back(Card{i + 1, i < 28 ? ranks[i] : i == 28 ? 1 : 13, i % 4});
  return deal;
}

class ManagerLogicTest : public testing::Test, protected ManagerEvents {
 protected:
  void OnGameOverText(const std::string& text) override { gameOverText = text; }
  void OnExit() override { ++exits; }
  void OnHintBlink(int position) override { blinks.push_back(position); }
  void OnTimeShown(int seconds) override { shownTime = seconds; }
  void OnLevelChanged(int level) override { shownLevel = level; }
  void OnNextDealBanner() override { ++banners; }
  void OnCardDance(std::function<void()> done) override {
    if (holdDance)
      danceDone = std::move(done);
    else
      done();
  }
  void OnHintEffect(bool on) override { hintEffect = on; }
  void OnPetReaction(bool positive) override { sadPets += positive ? 0 : 1; }

  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) run.Tick(0.05f);
  }
  /// Clears the peaks as the play order of `Clearable` goes; covered cards open as they go.
  void ClearAll() {
    for (int position = 27; position >= 0; --position) ASSERT_TRUE(run.Tap(position)) << position;
  }

  ManagerLogic run{*this, {Clearable()}, 3};
  std::string gameOverText;
  int exits = 0, shownTime = -1, shownLevel = 0;
  std::vector<int> blinks;
  bool holdDance = false, hintEffect = false;
  std::function<void()> danceDone;
  int banners = 0, sadPets = 0;
};

TEST_F(ManagerLogicTest, TheTimeLimitFallsWithEachWinDownToThirtySeconds) {
  for (const auto [wins, limit] : std::vector<std::pair<int, int>>{{0, 120}, {1, 105}, {5, 45}, {6, 30}, {9, 30}}) {
    run.gameWinStreak = wins;
    EXPECT_EQ(run.TimeLimit(), limit) << wins;
  }
}

TEST_F(ManagerLogicTest, TheClockWaitsForTheFirstPlay) {
  run.NewGame();
  Wait(200);
  EXPECT_FALSE(run.isGameOver);
  EXPECT_EQ(shownTime, 120);
  run.Tap(27);
  Wait(10.5f);
  EXPECT_EQ(shownTime, 109);
}

TEST_F(ManagerLogicTest, ClearingThePeaksStartsLevelTwoWithTheScoreKept) {
  run.NewGame();
  ClearAll();
  const int score = run.Score();
  EXPECT_GT(score, 0);
  Wait(4);
  EXPECT_EQ(shownLevel, 2);
  EXPECT_EQ(shownTime, 105);
  EXPECT_EQ(run.Score(), score);
  EXPECT_EQ(run.moves, 0);
  EXPECT_FALSE(run.isGameOver);
  EXPECT_EQ(exits, 0);
}

TEST_F(ManagerLogicTest, ABlockedBoardIsOutOfMovesAndExitsOnceWithCodeOne) {
  run.NewGame();
  while (run.Draw()) {
  }
  for (int tick = 0; tick < 40 && !run.isGameOver; ++tick) run.Tick(0.05f);
  ASSERT_TRUE(run.isGameOver);
  // Half a second for the lost deal, a tenth more for the end of the deal, then the message.
  Wait(0.5f);
  EXPECT_EQ(gameOverText, "");
  Wait(0.15f);
  EXPECT_EQ(gameOverText, "Out of Moves!");
  EXPECT_FALSE(run.Draw());  // input stops
  Wait(3.5f);
  EXPECT_EQ(exits, 0);
  Wait(1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(run.ExitCode(), 1);
  run.Quit();
  EXPECT_EQ(exits, 1);
}

TEST_F(ManagerLogicTest, RunningOutOfTimeSaysSo) {
  run.NewGame();
  run.Draw();
  Wait(121);
  EXPECT_EQ(gameOverText, "Out of Time!");
  EXPECT_EQ(shownTime, 0);
}

TEST_F(ManagerLogicTest, ExitCodesForQuittingAndForALongStreak) {
  run.NewGame();
  run.gameWinStreak = 9;
  EXPECT_EQ(run.ExitCode(), 3);
  run.Quit();
  EXPECT_EQ(run.ExitCode(), 2);
  EXPECT_EQ(exits, 1);
}

TEST_F(ManagerLogicTest, WinningTheTenthLevelExitsWithoutANewDeal) {
  run.gameWinStreak = 9;
  run.NewGame();
  ClearAll();
  Wait(2);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(run.Level(), 10);
}

TEST_F(ManagerLogicTest, TheIdleHintBlinksTheCardThatFits) {
  run.NewGame();
  run.Tap(27);  // a two on the ace; position 26 holds a three
  Wait(10.5f);
  EXPECT_EQ(blinks, (std::vector{26}));
  Wait(11);
  EXPECT_EQ(blinks.size(), 1u);  // once until the next play
}

TEST_F(ManagerLogicTest, UndoCountsAsAMoveAndRestartDealsTheSameCards) {
  run.NewGame();
  run.Tap(27);
  run.Draw();
  ASSERT_TRUE(run.Undo());
  EXPECT_EQ(run.moves, 3);
  EXPECT_EQ(run.peaks.Waste().back().id, 28);
  run.Restart();
  EXPECT_EQ(run.Score(), 0);
  EXPECT_EQ(run.peaks.At(27)->id, 28);
  EXPECT_EQ(run.peaks.Stock().size(), 23u);
  EXPECT_FALSE(run.Undo());
}

TEST_F(ManagerLogicTest, TheDealModelFollowsThePlaysByCardIdAndBackOnUndo) {
  run.NewGame();
  ASSERT_TRUE(run.solitaire);
  Data& model = run.solitaire->data;
  const int wasteCard = run.peaks.Waste().back().id;
  run.Tap(27);  // card 28 onto the waste card
  EXPECT_EQ(model.IdAnalizator(28).conteinerIndex, model.IdAnalizator(wasteCard).conteinerIndex);
  run.Undo();
  const auto ids = [](const std::vector<Conteiner>& holders) {
    std::vector<std::vector<int>> all;
    for (const Conteiner& holder : holders) {
      all.emplace_back();
      for (const Card& card : holder.element) all.back().push_back(card.id);
    }
    return all;
  };
  EXPECT_EQ(ids(model.holder), ids(model.fixHolder));
  // The table took the card back too, and the points with it.
  EXPECT_EQ(run.peaks.At(27)->id, 28);
  EXPECT_EQ(run.Score(), 0);
}

TEST_F(ManagerLogicTest, AWonDealWaitsForTheCardDanceBeforeTheNextLevel) {
  holdDance = true;
  run.NewGame();
  ClearAll();
  Wait(10);
  EXPECT_EQ(banners, 0);
  EXPECT_EQ(run.Level(), 1);
  ASSERT_TRUE(danceDone);
  danceDone();
  Wait(3);
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(run.Level(), 2);
  EXPECT_FALSE(run.Undo());  // a new deal starts with an empty history
}

TEST_F(ManagerLogicTest, ANewGameAfterALostOrAbandonedDealStartsTheRunAgain) {
  run.NewGame();
  run.Tap(27);
  run.gameWinStreak = 4;
  run.GeneralNewGame();
  EXPECT_EQ(run.Level(), 1);
  EXPECT_EQ(run.Score(), 0);
  EXPECT_FALSE(run.Undo());  // the old deal's plays cannot be taken back on the new one
}

// A press on the empty stock is a draw that cleared nothing: the third in a row makes the pet sad, and none is a move.
TEST_F(ManagerLogicTest, PressesOnTheEmptyStockCountAsDrawsThatClearNothing) {
  while (!run.peaks.Stock().empty()) ASSERT_TRUE(run.Draw());
  const int moves = run.moves;
  sadPets = 0;
  run.peaks.negativeSequence = 0;
  for (int press = 0; press < 3; ++press) EXPECT_FALSE(run.Draw());
  EXPECT_EQ(sadPets, 1);
  EXPECT_EQ(run.moves, moves);
}

TEST_F(ManagerLogicTest, TheTableRefusesIdsItDoesNotHold) {
  run.NewGame();
  run.view.MoveCard(28, 999, true, false);  // no such destination: the hint effect shows, nothing moves
  EXPECT_TRUE(hintEffect);
  EXPECT_EQ(run.peaks.At(27)->id, 28);
  EXPECT_THROW(run.view.TurnCard(999), Error);
  EXPECT_THROW(run.view.ShakeCard(999), Error);
  run.view.BlinkCard(999);  // ignored
  EXPECT_TRUE(blinks.empty());
}

}  // namespace
}  // namespace pelluna::Solitaire
