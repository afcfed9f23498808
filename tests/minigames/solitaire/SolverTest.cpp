// The deal solver of the seven-pile model: what it records wins the deal that it hands back.

#include "minigames/solitaire/model/Solver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace pelluna::Solitaire {
namespace {

using State = ContractCommand::State;

/// Plays recorded steps on a deal and checks each move against the attach rules.
bool Replay(Data deal, const std::vector<ContractCommand>& steps) {
  Logic logic(deal, nullptr);
  for (const ContractCommand& step : steps) {
    switch (step.action) {
      case State::Move: {
        const IdResult from = deal.IdAnalizator(step.idFrom), to = deal.IdAnalizator(step.idTo);
        if (!from.isCard || !to.isFind || !from.card.opened) return false;
        const bool hasChild = !from.isLast;
        if (!Solver::CanAttach(from.card, hasChild, deal.holder[to.conteinerIndex].id, to.isCard ? &to.card : nullptr))
          return false;
        deal.Move(step.idFrom, step.idTo);
        break;
      }
      case State::TurnCard: deal.SetOpenCard(step.idFrom, true); break;
      case State::ShiftDeckOnece:
      case State::ShiftDeckTwice:
      case State::ShiftDeckThird:
        for (int k = 0; k <= static_cast<int>(step.action) - static_cast<int>(State::ShiftDeckOnece); ++k)
          logic.GetNextDeckCard();
        break;
      case State::ReverseDeck: logic.ReverseDeck(false); break;
      case State::Nothing: break;
    }
  }
  for (int index = Data::COMMUNITY_MIN_INDEX; index <= Data::COMMUNITY_MAX_INDEX; ++index)
    if (!deal.holder[index].element.empty()) return false;
  return deal.GetDeck().element.empty();
}

TEST(Solver, ASolvedDealIsWonByItsStepsWithTheSwapsApplied) {
  int solved = 0;
  for (int64_t seed = 1; seed <= 60 && solved < 3; ++seed) {
    const Data deal(1, seed);
    Solver solver(deal, true, false, seed);
    if (!solver.SolveAndBuild()) continue;
    ++solved;
    const Data start = solver.GetData();
    EXPECT_TRUE(Replay(start, solver.GetSolution())) << seed;
    // The swaps changed identities only: every place keeps its face, and the cards are the same 52.
    const std::vector<Card> before = deal.GetStartingCards(), after = start.GetStartingCards();
    ASSERT_EQ(before.size(), after.size());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(before[k].opened, after[k].opened);
    std::vector<int> ids;
    for (const Card& card : after) ids.push_back(card.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 52);
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
  }
  EXPECT_GT(solved, 0);
}

TEST(Solver, GivesUpAtOnceWithoutMovesOrStock) {
  // Seven piles of kings and queens of one colour with no stock: nothing fits anywhere.
  std::vector<Card> cards;
  for (int i = 0; i < 28; ++i) cards.push_back(Card{i + 1, 12 + i % 2, i % 2 ? 1 : 0});
  const Data deal(cards, 1);
  Solver one(deal, true, false, 1), three(deal, false, false, 1);
  EXPECT_FALSE(one.SolveAndBuild());
  EXPECT_FALSE(three.SolveAndBuild());
  EXPECT_TRUE(one.GetSolution().empty());

  // With a stock of three kings, three-card dealing gives up before it draws; one-card dealing draws them all, swaps
  // hidden cards in once, and gives up at the second stall.
  for (int i = 0; i < 3; ++i) cards.push_back(Card{29 + i, 13, 2 + i % 2});
  Solver few(Data(cards, 1), false, false, 1);
  EXPECT_FALSE(few.SolveAndBuild());
  EXPECT_TRUE(few.GetSolution().empty());
  Solver draws(Data(cards, 1), true, false, 1);
  EXPECT_FALSE(draws.SolveAndBuild());
  // Three shifts before the swap; after it the stock is turned back and shifted three times again.
  EXPECT_EQ(draws.GetSolution().size(), 7u);
  EXPECT_EQ(draws.GetSolution()[3].action, State::ReverseDeck);
}

TEST(Solver, TheCurrentSolutionIsSoughtOnACopyOfTheLayoutAsItLies) {
  int64_t seed = 3;
  const auto [deal, steps] = SolverMain::SolvedDeal(true, seed);
  Solitaire model(deal.GetStartingCards(), steps, 1, nullptr);
  // The first ten steps of the recorded win, so that the layout is no longer the starting one.
  for (size_t k = 0; k < 10; ++k) {
    const ContractCommand& step = steps[k];
    if (step.action == State::Move) ASSERT_TRUE(model.Move(step.idFrom, step.idTo)) << k;
    if (step.action == State::TurnCard) model.data.SetOpenCard(step.idFrom, true);
    if (step.action == State::ShiftDeckOnece) model.logic.GetNextDeckCard();
    if (step.action == State::ReverseDeck) model.logic.ReverseDeck(false);
  }
  const std::vector<Conteiner> before = model.data.holder;
  int found = 0;
  for (int64_t attempt = 1; attempt <= 20; ++attempt) {
    found += !model.GetCurrentSolution(true, attempt).empty();
    for (size_t k = 0; k < before.size(); ++k) ASSERT_EQ(model.data.holder[k].element, before[k].element) << k;
  }
  EXPECT_GT(found, 0);

  std::vector<Card> stuck;
  for (int i = 0; i < 28; ++i) stuck.push_back(Card{i + 1, 12 + i % 2, i % 2 ? 1 : 0});
  EXPECT_TRUE(Solitaire(stuck, {}, 1, nullptr).GetCurrentSolution(true, 1).empty());
}

TEST(SolverMain, WritesLongSolutionsThatReadBackAndWin) {
  const std::string text = SolverMain::CreateMonthChallenge(1, true, 5);
  const auto deals = SolverMain::ReadDeals(text);
  ASSERT_EQ(deals.size(), 1u);
  for (const auto& [cards, steps] : deals) {
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_GE(steps.size(), 180u);
    EXPECT_TRUE(Replay(Data(cards, 1), steps));
  }
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_TRUE(SolverMain::ReadDeals("1:1:0:1\r").empty());  // a lone line is no deal
}

TEST(SolverMain, EveryShippedOneCardDealIsWonByItsSteps) {
  std::ifstream file("content/delivered/scenes/solitaire/OneCardData.txt", std::ios::binary);
  ASSERT_TRUE(file) << "run from the top of the repository";
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const auto deals = SolverMain::ReadDeals(text);
  ASSERT_EQ(deals.size(), 12u);
  for (const auto& [cards, steps] : deals) EXPECT_TRUE(Replay(Data(cards, 1), steps));
}

// Writes the winning deals with their steps that the first two levels are dealt from:
// SOLITAIRE_DEALS=content/delivered/scenes/solitaire build/dev/bin/minigames_solitaire_tests
//   --gtest_also_run_disabled_tests --gtest_filter='*WriteOneCardDeals'
TEST(SolverMain, DISABLED_WriteOneCardDeals) {
  const char* folder = std::getenv("SOLITAIRE_DEALS");
  ASSERT_NE(folder, nullptr);
  std::ofstream(std::string(folder) + "/OneCardData.txt", std::ios::binary)
      << SolverMain::CreateMonthChallenge(12, true, 2026);
}

}  // namespace
}  // namespace pelluna::Solitaire
