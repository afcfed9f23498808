#pragma once

#include <vector>

#include "minigames/solitaire/model/DealModel.h"

namespace pelluna::Solitaire {

/// Looks for a way to clear a deal of the seven-pile model, playing at random among the moves that gain something,
/// cycling the stock when none is left, and when the stock gives nothing either, swapping hidden tableau cards with
/// stock cards. The steps it records win the deal it returns from `GetData`, which has those swaps applied.
class Solver {
 public:
  static constexpr int THREE_CARD_DEAL = 3, CARDS_TRICK_ATTEMPS = 2;
  /// A bound on the search, far above what a deal needs.
  static constexpr int kMaxSteps = 5000;

  Solver(const Data& deal, bool isOneCardSet, bool isAutocomplete, int64_t seed);

  bool SolveAndBuild();
  const std::vector<ContractCommand>& GetSolution() const { return commandStream; }
  /// The deal as dealt, with the swaps applied: its starting layout is its layout.
  Data GetData() const {
    Data deal = dataOriginal;
    deal.fixHolder = deal.holder;
    return deal;
  }

  /// The moves that gain something: a stock or tableau top onto a foundation, the stock's card onto a tableau top,
  /// and a tableau card with a hidden card under it onto another tableau top.
  std::vector<ContractCommand> GetHints();
  /// The seven-pile attach rules on the model's own cards: an ace onto an empty foundation of its suit, a card one
  /// below and of the other colour onto a tableau top, a card one above and of the same suit onto a foundation top.
  static bool CanAttach(const Card& card, bool cardHasChild, int holderId, const Card* target);
  /// The stock is empty and all seven tableau piles have gone.
  bool IsSolved() const;

  Data data;
  bool isOneCardSet, isAutocomplete;
  Data dataOriginal;
  Logic logic;
  Random random;
  std::vector<ContractCommand> commandStream;

 private:
  bool DeckAndCommunityMove();
  bool DeckMove();
  bool SplitTrick();
};

/// Writes files of winning deals: pairs of a card-order line and the line of steps that wins it, each line ended by a
/// carriage return and a line feed, from deals that the solver cleared in at least 180 steps.
struct SolverMain {
  static constexpr int kMinSteps = 180;
  /// A winnable deal of the seven-pile model with its steps, drawn from `seed` on.
  static std::pair<Data, std::vector<ContractCommand>> SolvedDeal(bool isOneCardSolver, int64_t& seed);
  static std::string CreateMonthChallenge(int solutionCount, bool isOneCardSolver, int64_t seed);
  /// The deals of such a file: each card-order line with its steps, the last character of every line dropped.
  static std::vector<std::pair<std::vector<Card>, std::vector<ContractCommand>>> ReadDeals(const std::string& text);
};

}  // namespace pelluna::Solitaire
