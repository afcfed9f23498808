// The three-peaks rules alone, without a scene.

#include "minigames/solitaire/model/Peaks.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"

namespace pelluna::Solitaire {
namespace {

/// A deal whose 28 position cards, waste card and first stock cards have the given ranks; the rest are sevens,
/// which fit none of the ranks used here but sixes and eights.
std::vector<Card> DealOf(const std::vector<int>& positionRanks, int wasteRank, const std::vector<int>& drawnRanks) {
  std::vector<Card> cards;
  for (int i = 0; i < 28; ++i) cards.push_back(Card{i + 1, i < std::ssize(positionRanks) ? positionRanks[i] : 11, 0});
  cards.push_back(Card{29, wasteRank, 1});
  for (int i = 0; i < 23; ++i) cards.push_back(Card{30 + i, i < std::ssize(drawnRanks) ? drawnRanks[i] : 7, 2});
  return cards;
}

class PeaksTest : public testing::Test, protected PeaksEvents {
 protected:
  void OnTurned(int position, bool up) override { turns.push_back(up ? position : -position - 1); }
  void OnRefused(int position) override { refused.push_back(position); }
  void OnPetReaction(bool positive) override { reactions.push_back(positive); }
  void OnMissedMove(int position) override { missed.push_back(position); }
  void OnDrawn() override { ++glides; }
  void OnDrawUndone() override { ++glides; }
  void OnReturned(int) override { ++glides; }

  Peaks peaks{*this, Layout::ThreePeaks()};
  std::vector<int> turns, refused, missed;
  int glides = 0;
  std::vector<bool> reactions;
};

TEST_F(PeaksTest, RanksOneApartFitAndAnAceFitsAKing) {
  struct Case {
    int a, b;
    bool fits;
  };
  for (const Case c : {Case{12, 13, true},
                       {1, 13, true},
                       {2, 1, true},
                       {13, 1, true},
                       {3, 2, true},
                       {1, 1, false},
                       {13, 13, false},
                       {5, 5, false},
                       {4, 6, false},
                       {2, 13, false}})
    EXPECT_EQ(Peaks::Fits(Card{1, c.a, 0}, Card{2, c.b, 3}), c.fits) << c.a << " on " << c.b;
}

TEST_F(PeaksTest, DealsPositionsThenTheWasteThenTheStockInDrawingOrder) {
  std::vector<Card> cards = DealOf({}, 5, {});
  peaks.Deal(cards);
  EXPECT_EQ(peaks.At(0)->id, 1);
  EXPECT_EQ(peaks.At(27)->id, 28);
  EXPECT_EQ(peaks.Waste().back().id, 29);
  ASSERT_EQ(peaks.Stock().size(), 23u);
  EXPECT_EQ(peaks.Stock().back().id, 30);
  // Only the bottom row lies face up.
  for (int position = 0; position < 28; ++position) EXPECT_EQ(peaks.FaceUp(position), position >= 18) << position;
  peaks.Draw();
  EXPECT_EQ(peaks.Waste().back().id, 30);
  EXPECT_TRUE(peaks.Waste().back().opened);
}

TEST_F(PeaksTest, ACardTurnsWhenBothCoveringCardsHaveGoneAndBackOnUndo) {
  std::vector<int> ranks(28, 11);
  ranks[18] = 4;
  ranks[19] = 3;
  peaks.Deal(DealOf(ranks, 5, {}));
  EXPECT_FALSE(peaks.Play(9));  // face down: no play, no shake
  EXPECT_TRUE(peaks.Play(18));
  EXPECT_FALSE(peaks.FaceUp(9));
  EXPECT_TRUE(peaks.Play(19));
  EXPECT_TRUE(peaks.FaceUp(9));
  EXPECT_EQ(peaks.score, 50 + 55);
  EXPECT_TRUE(peaks.Undo());
  EXPECT_FALSE(peaks.FaceUp(9));
  EXPECT_EQ(peaks.At(19)->id, 20);
  EXPECT_EQ(peaks.Waste().back().id, 19);
  EXPECT_EQ(peaks.score, 50);
  EXPECT_EQ(turns, (std::vector{9, -10}));
  EXPECT_EQ(peaks.sequenceBonusPoints, 2);  // an undo leaves the run as it was
}

// A card goes only onto the top of a pile: onto a place that holds a card, or under the top of the waste or the stock,
// the move fails and no card is lost.
TEST_F(PeaksTest, ACardGoesOnlyOntoTheTopOfAPile) {
  peaks.Deal(DealOf({}, 5, {}));
  ASSERT_TRUE(peaks.Draw());  // the waste holds 29 and 30 on top
  const struct {
    int id, destination;
  } refused[] = {{22, Peaks::PositionId(20)},
                 {21, Peaks::PositionId(0)},
                 {30, Peaks::PositionId(3)},
                 {21, Peaks::kWasteRootId},
                 {21, 29},
                 {30, Data::DECK_PIVOT},
                 {30, 33}};
  for (const auto& move : refused) {
    EXPECT_THROW(peaks.MoveCard(move.id, move.destination), InvalidOperationError)
        << move.id << " onto " << move.destination;
  }
  try {
    peaks.MoveCard(22, Peaks::PositionId(20));
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Can't attach card id 22 to card id -420. It already contains a card!");
  }
  EXPECT_EQ(peaks.At(20)->id, 21);
  EXPECT_EQ(peaks.At(21)->id, 22);
  EXPECT_EQ(peaks.At(0)->id, 1);
  EXPECT_EQ(peaks.Waste().size(), 2u);
  EXPECT_EQ(peaks.Stock().size(), 22u);
  EXPECT_TRUE(peaks.MoveCard(30, peaks.LastStockCardFrom()));  // the top of the stock takes it back
  EXPECT_EQ(peaks.Stock().back().id, 30);
}

// A card moved onto what already carries it is attached there again: the move holds, and nothing moves or turns.
TEST_F(PeaksTest, ACardMovedOntoWhatCarriesItStaysWhereItLies) {
  std::vector<int> ranks(28, 11);
  ranks[18] = 4;
  peaks.Deal(DealOf(ranks, 5, {}));
  ASSERT_TRUE(peaks.Play(18));  // the waste holds 29 and 19 on top
  ASSERT_TRUE(peaks.Draw());    // and now 30 on top of them
  const std::vector<Card> waste = peaks.Waste(), stock = peaks.Stock();
  const std::vector<int> turned = turns;
  glides = 0;
  const struct {
    int id, destination;
  } inPlace[] = {{30, 19}, {19, 29}, {29, Peaks::kWasteRootId}, {31, 32}, {20, Peaks::PositionId(19)}};
  for (const auto& move : inPlace) EXPECT_TRUE(peaks.MoveCard(move.id, move.destination)) << move.id;
  EXPECT_EQ(peaks.Waste().size(), waste.size());
  for (size_t k = 0; k < waste.size(); ++k) EXPECT_EQ(peaks.Waste()[k].id, waste[k].id) << k;
  ASSERT_EQ(peaks.Stock().size(), stock.size());
  for (size_t k = 0; k < stock.size(); ++k) EXPECT_EQ(peaks.Stock()[k].id, stock[k].id) << k;
  EXPECT_FALSE(peaks.Stock().back().opened);
  EXPECT_EQ(peaks.At(19)->id, 20);
  EXPECT_TRUE(peaks.FaceUp(19));
  EXPECT_FALSE(peaks.FaceUp(9));
  EXPECT_EQ(turns, turned);
  EXPECT_EQ(glides, 0);
}

TEST_F(PeaksTest, ARefusedCardShakesAndChangesNothing) {
  peaks.Deal(DealOf({}, 5, {}));
  EXPECT_FALSE(peaks.Play(20));
  EXPECT_EQ(refused, (std::vector{20}));
  EXPECT_FALSE(peaks.executor.HasCommands());
}

TEST_F(PeaksTest, ARunScoresFiveMoreForEachCardAndADrawStartsItAgain) {
  std::vector<int> ranks(28, 11);
  for (int i = 0; i < 6; ++i) ranks[18 + i] = i % 2 ? 5 : 4;  // 4 5 4 5 4 5 on a waste 5
  ranks[24] = 2;
  peaks.Deal(DealOf(ranks, 5, {3, 2}));
  std::vector<int> scores;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(peaks.Play(18 + i));
    scores.push_back(peaks.score);
  }
  EXPECT_EQ(scores, (std::vector{50, 105, 165, 230, 300, 375}));
  EXPECT_EQ(reactions, (std::vector{true}));  // after the fifth
  peaks.Draw();                               // a 3
  ASSERT_TRUE(peaks.Play(24));
  EXPECT_EQ(peaks.score, 375 + 50);
}

TEST_F(PeaksTest, ThreeDrawsWithoutAClearMakeThePetSad) {
  std::vector<int> ranks(28, 11);
  ranks[18] = 4;
  peaks.Deal(DealOf(ranks, 5, {}));
  peaks.Play(18);
  peaks.Draw();  // ends the run of one
  peaks.Draw();
  peaks.Draw();
  EXPECT_TRUE(reactions.empty());
  peaks.Draw();
  EXPECT_EQ(reactions, (std::vector{false}));
}

TEST_F(PeaksTest, TheBoardIsBlockedOnlyWithAnEmptyStockAndNoFittingCard) {
  peaks.Deal(DealOf({}, 5, {}));
  while (peaks.Stock().size() > 1) peaks.Draw();
  EXPECT_FALSE(peaks.Blocked());
  peaks.Draw();
  EXPECT_TRUE(peaks.Stock().empty());
  EXPECT_TRUE(peaks.Blocked());
  EXPECT_FALSE(peaks.Draw());
  EXPECT_TRUE(peaks.Undo());  // the last draw comes back
  EXPECT_FALSE(peaks.Blocked());
}

TEST_F(PeaksTest, ADrawShowsTheLastCardThatCouldHaveGoneOnTheCoveredWasteCard) {
  std::vector<int> ranks(28, 11);
  ranks[20] = 4;
  ranks[25] = 6;
  peaks.Deal(DealOf(ranks, 5, {9, 9}));
  peaks.Draw();  // the 5 is covered while a 4 and a 6 would have fitted it
  EXPECT_EQ(missed, (std::vector{25}));
  peaks.Draw();  // nothing fitted the 9
  EXPECT_EQ(missed, (std::vector{25}));
}

}  // namespace
}  // namespace pelluna::Solitaire
