/*
 * Searches for a winning line by random play and produces text of solved deals. SolveAndBuild
 * makes gaining moves while there are some, then cycles the stock, and finally swaps hidden cards
 * with stock cards. Moves change `data` and are recorded in commandStream, while dataOriginal
 * receives the swaps alone, so that it remains the starting layout for those steps. SolverMain
 * tries seed after seed until a deal is solved, and converts deals and steps to text and back.
 */
#include "minigames/solitaire/model/Solver.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna::Solitaire {

using State = ContractCommand::State;

Solver::Solver(const Data& deal, bool oneCard, bool autocomplete, int64_t seed)
    : data(deal),
      isOneCardSet(oneCard),
      isAutocomplete(autocomplete),
      dataOriginal(deal),
      logic(data, nullptr),
      random(seed) {}

std::vector<ContractCommand> Solitaire::GetCurrentSolution(bool isOneCardSet, int64_t seed) const {
  // The solver plays on its own copy of the deal. An empty result means that no win was found or
  // that nothing was left to do.
  Solver solver(data, isOneCardSet, true, seed);
  if (!solver.SolveAndBuild()) return {};
  return solver.GetSolution();
}

bool Solver::CanAttach(const Card& card, bool cardHasChild, int holderId, const Card* target) {
  if (!target) {
    // An empty foundation takes the ace of its own suit. An empty tableau pile matches no pivot
    // here and takes nothing, not even a king.
    for (int i = 0; i < Data::THRON_SLOTS_COUNT; ++i)
      if (holderId == Data::THRON_PIVOTS[i]) return card.IsAce() && card.suit == i;
    return false;
  }
  const bool foundation = holderId >= Data::THRON_PIVOTS[3] && holderId <= Data::THRON_PIVOTS[0];
  if (foundation) return !cardHasChild && card.suit == target->suit && card.rank == target->rank + 1;
  return target->opened && card.IsRed() != target->IsRed() && target->rank == card.rank + 1;
}

// Moves between tableau piles are offered only when they uncover a hidden card. Without that
// limit, random play could carry the same cards back and forth without progress.
std::vector<ContractCommand> Solver::GetHints() {
  std::vector<ContractCommand> hints;
  const auto offer = [&](const Card& card, bool hasChild, bool toTableau) {
    for (int index = Data::THRON_MIN_INDEX; index <= Data::COMMUNITY_MAX_INDEX; ++index) {
      const bool tableau = index >= Data::COMMUNITY_MIN_INDEX;
      if (tableau && !toTableau) continue;
      const Conteiner& holder = data.holder[index];
      const Card* top = holder.element.empty() ? nullptr : &holder.element.back();
      if (top && top->id == card.id) continue;
      if (CanAttach(card, hasChild, holder.id, top)) hints.push_back({State::Move, card.id, top ? top->id : holder.id});
    }
  };
  if (data.IsDeckOpen()) offer(data.GetDeck().element.back(), false, true);
  for (int index = Data::COMMUNITY_MIN_INDEX; index <= Data::COMMUNITY_MAX_INDEX; ++index) {
    const auto& pile = data.holder[index].element;
    if (pile.empty()) continue;
    offer(pile.back(), false, false);
    // The lowest face-up card moves with what lies on it when that uncovers a hidden card.
    for (size_t at = 1; at < pile.size(); ++at)
      if (pile[at].opened && !pile[at - 1].opened) {
        for (int tableau = Data::COMMUNITY_MIN_INDEX; tableau <= Data::COMMUNITY_MAX_INDEX; ++tableau) {
          const auto& other = data.holder[tableau].element;
          if (tableau != index && !other.empty() && CanAttach(pile[at], true, data.holder[tableau].id, &other.back()))
            hints.push_back({State::Move, pile[at].id, other.back().id});
        }
      }
  }
  return hints;
}

bool Solver::IsSolved() const {
  for (int index = Data::COMMUNITY_MIN_INDEX; index <= Data::COMMUNITY_MAX_INDEX; ++index)
    if (!data.holder[index].element.empty()) return false;
  return data.GetDeck().element.empty();
}

bool Solver::DeckAndCommunityMove() {
  const std::vector<ContractCommand> hints = GetHints();
  if (hints.empty()) return false;
  const ContractCommand hint = random.Pick(hints);
  // The uncovered card is turned and recorded ahead of the move, so a replay meets TurnCard first
  // and Move second.
  if (const int opened = logic.ShouldOpenDownCard(hint.idFrom); opened != -1) {
    data.SetOpenCard(opened, true);
    commandStream.push_back({State::TurnCard, opened, -1});
  }
  Log::Debug("Move Game 3");
  data.Move(hint.idFrom, hint.idTo);
  commandStream.push_back(hint);
  return true;
}

bool Solver::DeckMove() {
  if (isOneCardSet) {
    if (data.IsDeckOneCardFinished()) {
      logic.ReverseDeck(false);
      commandStream.push_back({State::ReverseDeck});
    }
    logic.GetNextDeckCard();
    commandStream.push_back({State::ShiftDeckOnece});
  } else {
    if (data.IsDeckThreeCardsFinished()) {
      logic.ReverseDeck(false);
      commandStream.push_back({State::ReverseDeck});
    }
    const int k = std::min(logic.DeckRestCardsCount(), THREE_CARD_DEAL);
    for (int i = 0; i < k; ++i) logic.GetNextDeckCard();
    // Relies on the states for one, two and three cards following each other: k = 3 gives the
    // value two after ShiftDeckOnece. The shift stays recorded even if no move follows, since a
    // replay needs the same stock.
    if (k >= 1) commandStream.push_back({static_cast<State>(static_cast<int>(State::ShiftDeckOnece) + k - 1)});
  }
  return DeckAndCommunityMove();
}

bool Solver::SplitTrick() {
  const auto& stock = data.GetDeck().element;
  if (stock.empty()) return false;
  std::vector<int> hidden;
  for (int index = Data::COMMUNITY_MIN_INDEX; index <= Data::COMMUNITY_MAX_INDEX; ++index)
    for (const Card& card : data.holder[index].element)
      if (!card.opened) hidden.push_back(card.id);
  const size_t m = std::min(stock.size(), hidden.size());
  // The ids are collected first because the swaps change the stock being read. With 10 stock cards
  // and 6 hidden ones there are 6 swaps, and erasing a used id keeps a hidden card from being
  // picked twice.
  std::vector<int> stockIds;
  for (size_t i = 0; i < m; ++i) stockIds.push_back(stock[i].id);
  for (size_t i = 0; i < m; ++i) {
    const int at = random.Next(static_cast<int>(hidden.size()));
    const int tableau = hidden[at];
    hidden.erase(hidden.begin() + at);
    data.ChangeTwoCards(stockIds[i], tableau);
    // Repeated on the starting deal, so that the recorded steps still belong to it.
    dataOriginal.ChangeTwoCards(stockIds[i], tableau);
  }
  return true;
}

bool Solver::SolveAndBuild() {
  int stalls = 0;
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    while (DeckAndCommunityMove() && ++steps < kMaxSteps) stalls = 0;
    if (IsSolved()) return true;
    const int n = static_cast<int>(data.GetDeck().element.size());
    if (isOneCardSet ? n == 0 : n < 4) return false;
    bool moved = false;
    // Tries at most as many shifts as the stock has cards, and stops at the first that yields a
    // move.
    for (int attempt = 0; attempt < n && !moved; ++attempt) moved = DeckMove();
    if (moved) {
      stalls = 0;
      continue;
    }
    ++stalls;
    // The first stall leads to a swap; a second with no move in between gives up.
    if (stalls >= CARDS_TRICK_ATTEMPS) return false;
    if (!SplitTrick()) return false;
  }
  return false;
}

std::pair<Data, std::vector<ContractCommand>> SolverMain::SolvedDeal(bool isOneCardSolver, int64_t& seed) {
  // Fresh deals, each shuffled once, until one is solved; a deal of this model is solved often enough that the bound
  // is never reached.
  for (int attempt = 0; attempt < 100000; ++attempt, ++seed) {
    // One seed drives both the shuffle and the random choices, so the same seed repeats the same
    // result. On success it is left at the value that worked.
    const Data deal(1, seed);
    Solver solver(deal, isOneCardSolver, false, seed);
    if (solver.SolveAndBuild()) return {solver.GetData(), solver.GetSolution()};
  }
  throw InvalidOperationError("No deal was solved");
}

std::string SolverMain::CreateMonthChallenge(int solutionCount, bool isOneCardSolver, int64_t seed) {
  std::string text;
  for (int index = 0; index < solutionCount; ++index) {
    // Raised before each search, so a starting seed of 10 first tries 11 and no solved deal is
    // used again.
    auto solved = SolvedDeal(isOneCardSolver, ++seed);
    while (static_cast<int>(solved.second.size()) < kMinSteps) solved = SolvedDeal(isOneCardSolver, ++seed);
    text += CalendarParser::ConvertDeckToString(solved.first.GetStartingCards()) + "\r\n";
    text += CalendarParser::ConvertSolutionToString(solved.second) + "\r\n";
  }
  return text;
}

std::vector<std::pair<std::vector<Card>, std::vector<ContractCommand>>> SolverMain::ReadDeals(const std::string& text) {
  std::vector<std::string> lines{{}};
  for (const char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  std::vector<std::pair<std::vector<Card>, std::vector<ContractCommand>>> deals;
  // Text ending in a line feed leaves one empty entry at the end, which the subtraction discounts:
  // two deals make four lines, five entries and two pairs. Empty text gives one entry and no
  // deals.
  for (size_t k = 0; k < (lines.size() - 1) / 2; ++k) {
    const auto drop = [](const std::string& line) { return line.empty() ? line : line.substr(0, line.size() - 1); };
    deals.push_back(
        {CalendarParser::DeckParse(drop(lines[2 * k])), CalendarParser::SolutionCommandsParse(drop(lines[2 * k + 1]))});
  }
  return deals;
}

}  // namespace pelluna::Solitaire
