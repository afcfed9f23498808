#pragma once

#include <string>
#include <vector>

#include "minigames/common/CardDeal.h"

namespace pelluna::Solitaire {

/// One step of a recorded solution.
struct ContractCommand {
  enum class State { Nothing = 0, Move, TurnCard, ShiftDeckOnece, ShiftDeckTwice, ShiftDeckThird, ReverseDeck };
  State action = State::Nothing;
  int idFrom = -1;
  int idTo = -1;
  bool operator==(const ContractCommand&) const = default;
};

/// Lines of a deal file: cards as "id:rank:suit:open" and steps as "action:from:to", entries joined by "*".
struct CalendarParser {
  static std::vector<Card> DeckParse(const std::string& text);
  static std::vector<ContractCommand> SolutionCommandsParse(const std::string& text);
  static std::string ConvertDeckToString(const std::vector<Card>& cards);
  static std::string ConvertSolutionToString(const std::vector<ContractCommand>& commands);
};

/// One card of a deal as a line of the log: where it lies, its face and whether it shows.
struct IDebugCardInfo {
  enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Quen, King };
  enum class Suit { Diamonds = 0, Heart, Clubs, Spades };
  enum class Zone { Deck = 0, Foundation, Tableu };

  int id = 0;
  bool isOpen = false;
  Rank rank = Rank::Ace;
  Suit suit = Suit::Diamonds;
  Zone zone = Zone::Deck;
  int zoneIndex = 0;
  int cardIndexInStack = 0;

  std::string ToString() const;
  /// The cards of a card-order line: the seven tableau piles of 1 to 7 cards, each from the bottom up, then the deck.
  static std::vector<IDebugCardInfo> OfDeck(const std::vector<Card>& cards);
};

/// A recorded deal that was once played to a win, its cards in dealing order. Stored as
/// {"private_ad":[{"id":1,"rank":1,"suit":0},...]}.
struct DataWinningMode {
  int mode = 0;
  std::vector<Card> cards;

  /// Appends the cards of the text; fails on a text without the wrapper or its list.
  void LoadData(const std::string& text);
  std::string SaveData() const;
  /// The layout number of a resource named "<layout>_Data_<n>"; fails when the name does not start with a number.
  static int LayoutOfName(const std::string& name);
};

}  // namespace pelluna::Solitaire
