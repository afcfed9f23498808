#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "minigames/common/CardDeal.h"
#include "minigames/solitaire/model/DealFiles.h"

namespace pelluna::Solitaire {

/// What the deal model asks of the table of peaks: its card items by id and the three-peaks rules.
class TripeakTable {
 public:
  struct Item {
    int id = -1;
    int rank = 0;
    int suit = -1;
    bool isRoot = false;
    bool hasChild = false;
  };
  virtual ~TripeakTable() = default;
  /// The first item with that id, a pile base or a card.
  virtual std::optional<Item> FindItem(int id) const = 0;
  /// The ids of the face-up cards lying directly on a position, in position order.
  virtual std::vector<int> CardsCanClick() const = 0;
  /// The top of the waste, and of the stock (the stock's base when it is empty).
  virtual int LastStockCardTo() const = 0;
  virtual int LastStockCardFrom() const = 0;
  virtual int StockRootId() const = 0;
  /// Every item of the waste pile, its base first.
  virtual std::vector<int> CardsChildStockTo() const = 0;
  virtual bool CheckTripeakCard(int idA, int idB) const = 0;
  /// The base ids of the positions that carry no card.
  virtual std::vector<int> EmptyPositions() const = 0;
  virtual bool Complete() const = 0;
};

/// One holder of the model: its base id and its cards, the bottom one first.
struct Conteiner {
  int id = 0;
  std::vector<Card> element;
};

struct ConstantContainer {
  int nullCard = -1;
  int deckStackHolder = -100;
  std::vector<int> foundationStackHolder, tableauStackHolder;
};

/// The answer of an id look-up.
struct IdResult {
  int id = -1;
  bool isFind = false, isBase = false, isInThronBase = false, isInCommunityBase = false, isCard = false;
  bool isInDeck = false, isInThron = false, isInCommunity = false;
  Card card{-1, 0, -1, false};
  int conteinerIndex = -1, elementIndex = -1;
  bool isFirst = false, isLast = false;
  int parentId = -1;
};

/// Identities and the random source of one model.
class Utils {
 public:
  explicit Utils(int64_t seed) : deal(seed) {}
  int GenerateUniqueID() { return ++uniqueID; }
  CardDeal deal;
  int uniqueID = 0;
};

/// A deal in twelve holders laid out like a seven-pile patience: the stock, four foundations and seven tableau piles.
class Data {
 public:
  static constexpr int THRON_SLOTS_COUNT = 4, COMMUNITY_SLOTS_COUNT = 7;
  static constexpr int DECK_INDEX = 0, THRON_MIN_INDEX = 1, THRON_MAX_INDEX = 4;
  static constexpr int COMMUNITY_MIN_INDEX = 5, COMMUNITY_MAX_INDEX = 11, CONTAINER_COUNT = 12;
  static constexpr int NULL_CARD = -1, DECK_PIVOT = -100;
  static constexpr int THRON_PIVOTS[4] = {-101, -102, -103, -104};
  static constexpr int COMMUNITY_PIVOTS[7] = {-105, -106, -107, -108, -109, -110, -111};

  /// A new deck shuffled `shuffles` times (once below 2), then dealt.
  Data(int shuffles, int64_t seed);
  /// The cards dealt in their order.
  Data(const std::vector<Card>& cards, int64_t seed);

  ConstantContainer GetStackHolderId() const;
  /// The 28 tableau cards pile by pile, each bottom to top, then the 24 stock cards, of the starting layout.
  std::vector<int> GetStartingCardsId() const;
  std::vector<Card> GetStartingCards() const;

  IdResult IdAnalizator(int id);
  int GetCountElementsInHolder(int index) const { return static_cast<int>(holder[index].element.size()); }
  /// The card and every card above it go onto the holder of `idTo`; false, with nothing changed, when either id is
  /// missing, they are equal or `idFrom` is not a card.
  bool Move(int idFrom, int idTo);
  void TurnCard(int id);
  bool SetOpenCard(int id, bool open);
  bool MoveToEndList(int id);
  bool MoveToHomeList(int id);
  /// The two cards swap id, rank and suit; each place keeps its face, and both lose their moved flags.
  void ChangeTwoCards(int a, int b);
  bool IsDeckOpen() const;
  bool IsDeckOneCardFinished() const;
  bool IsDeckThreeCardsFinished() const;
  /// The table's card item of that id as a look-up answer; a negative id always names a tableau base.
  IdResult FindCardItem(const TripeakTable* table, int id) const;

  const Conteiner& GetDeck() const { return holder[DECK_INDEX]; }
  std::vector<Conteiner> GetCommunity() const;
  void Restart() { holder = fixHolder; }

  std::vector<Conteiner> holder, fixHolder;
  std::set<int> movedToThron, movedToCommunity;
  Utils utils;

 private:
  void CreateTotalDeck(int shuffles);
  void SetDeck(const std::vector<Card>& deck);
};

/// The rules and hints over one model, with the table's answers for what the peaks decide.
class Logic {
 public:
  Logic(Data& data, const TripeakTable* table) : data(data), table(table) {}

  /// A card dropped near another is taken by: an ace onto an empty foundation of its suit; a card one rank below and
  /// of the other colour; a card one rank above and of the same suit that carries no card.
  bool CanAttach(int idFrom, int idTo) const;
  /// The face-down tableau card under this one, which turns when it leaves, or -1.
  int ShouldOpenDownCard(int id);
  /// The stock hint, then the board hint.
  std::vector<ContractCommand> GetHints();
  int GetNextDeckCard();
  void UndoShiftDeck();
  void ReverseDeck(bool isOpenCard);
  bool IsDeckEmpty() const { return data.GetDeck().element.empty(); }
  bool IsComplete() const { return table && table->Complete(); }
  int GetLastClosedCardInDeck() const;
  int DeckRestCardsCount() const;
  bool Move(int from, int to) { return data.Move(from, to); }
  void TurnCard(int id) { data.TurnCard(id); }
  bool SetOpenCard(int id, bool open) { return data.SetOpenCard(id, open); }

  Data& data;
  const TripeakTable* table;
};

/// The deal model of one three-peaks deal: the game builds one per deal and keeps it in step with the table.
class Solitaire {
 public:
  /// A freshly shuffled deal.
  Solitaire(int shuffles, int64_t seed, const TripeakTable* table);
  /// The deal dealt from the list, with the steps that win it.
  Solitaire(const std::vector<Card>& cards, std::vector<ContractCommand> solution, int64_t seed,
            const TripeakTable* table);

  bool Move(int from, int to) { return logic.Move(from, to); }
  void TurnCard(int id) { logic.TurnCard(id); }
  void Restart() { data.Restart(); }
  void SetThronCardMove(int id, bool moved);
  void SetCommunityCardMove(int id, bool moved);
  bool GetThronCardMove(int id) const { return data.movedToThron.contains(id); }
  bool GetCommunityCardMove(int id) const { return data.movedToCommunity.contains(id); }
  /// What lies under the card: the card below it, or its holder's id for the bottom card; -1 when not found.
  int GetParentID(int id) { return data.IdAnalizator(id).parentId; }
  bool IsIdInThronOrThronBase(int id);
  bool IsIdInCommunityOrCommunityBase(int id);
  ConstantContainer GetStackHolderId() const { return data.GetStackHolderId(); }
  std::vector<int> GetStartingCardsId() const { return data.GetStartingCardsId(); }
  std::vector<Card> GetStartingCards() const { return data.GetStartingCards(); }
  const std::vector<ContractCommand>& GetSolution() const { return solutionCommands; }
  /// The solver's steps from the layout as it lies now, played on a copy; empty when it finds none.
  std::vector<ContractCommand> GetCurrentSolution(bool isOneCardSet, int64_t seed) const;

  Data data;
  Logic logic{data, nullptr};
  std::vector<ContractCommand> solutionCommands;
};

}  // namespace pelluna::Solitaire
