#pragma once

#include <optional>
#include <vector>

#include "minigames/common/CardDeal.h"
#include "minigames/common/Commands.h"
#include "minigames/solitaire/model/ClearRow.h"
#include "minigames/solitaire/model/DealModel.h"

namespace pelluna::Solitaire {

/// Where the cards of the peaks lie: for each position, the positions whose cards cover it.
struct Layout {
  std::vector<std::vector<int>> coveredBy;
  int Count() const { return static_cast<int>(coveredBy.size()); }
  /// Three peaks of 1, 2 and 3 cards over a bottom row of 10: 28 positions, top row first.
  static Layout ThreePeaks();
  /// Rows of positions, top first, as the view lays them out: row and column in tenths of a card.
  static std::vector<std::pair<int, int>> ThreePeaksPlaces();
};

/// What the view shows of the board. Every call does nothing by default.
class PeaksEvents {
 public:
  virtual ~PeaksEvents() = default;
  virtual void OnDealt() {}
  /// A position card went onto the waste for `points`, or came back from it.
  virtual void OnPlayed(int /*position*/, int /*points*/) {}
  virtual void OnReturned(int /*position*/) {}
  virtual void OnTurned(int /*position*/, bool /*faceUp*/) {}
  /// The stock's top card went onto the waste, or came back.
  virtual void OnDrawn() {}
  virtual void OnDrawUndone() {}
  virtual void OnRefused(int /*position*/) {}
  virtual void OnScoreChanged(int /*score*/) {}
  virtual void OnPetReaction(bool /*positive*/) {}
  /// After a draw, the card of the peaks that could have gone onto the waste card that was covered.
  virtual void OnMissedMove(int /*position*/) {}
  /// The points of a cleared card, shown where it lay.
  virtual void OnScorePopUp(int /*position*/, int /*points*/) {}
};

/// What the table asks of the game for a play: the game builds the undoable move of the card onto `bestPlaceId` and
/// leaves it in `Peaks::moveCardCommand`, or runs and records it at once when no card is on its way to the waste.
class CardActions {
 public:
  virtual ~CardActions() = default;
  virtual void OnClickCard(int id, int parentId, int bestPlaceId) = 0;
  virtual CommandPtr Scoring(int points) = 0;
  virtual void Record(const CommandPtr& command) = 0;
};

/// The three-peaks play: positions dealt from a deck, a stock and a waste pile. A face-up position card goes onto the
/// waste when its rank is one above or below the waste card's (an ace and a king fit each other); a card turns face up
/// when the last of the cards that cover it has gone. Each play and each draw can be taken back.
class Peaks : public TripeakTable {
 public:
  static constexpr int kWasteRootId = -99;
  static constexpr int kFirstPositionId = -400;

  Peaks(PeaksEvents& events, Layout layout);

  /// Deals in dealing order: one card to each position, the next onto the waste, the rest as the stock with the first
  /// of them drawn first.
  void Deal(const std::vector<Card>& cards);

  /// Rank one apart, or an ace with a king; suits play no part.
  static bool Fits(const Card& a, const Card& b);
  /// The position holds a face-up card, whatever the waste shows.
  bool CanClick(int position) const;
  bool CanPlay(int position) const;
  /// Plays the card of the position onto the waste, or shakes it when it does not fit; true when it was played.
  bool Play(int position);
  /// Turns the stock's top card onto the waste; false when the stock is empty.
  bool Draw();
  /// Takes back the last play or draw; false when there is nothing to take back.
  bool Undo();
  /// Puts a card onto the waste, back onto its position or back onto the stock, by ids: a card onto the waste uncovers
  /// what it covered, a card back on its position covers it again. A card moved onto what already carries it stays
  /// where it lies. False when an id is not on the table.
  bool MoveCard(int id, int destinationId);
  /// The base id of a position, and the position of a card or of a base id, or -1.
  static int PositionId(int position) { return kFirstPositionId - position; }
  int PositionOf(int id) const;

  std::optional<Item> FindItem(int id) const override;
  std::vector<int> CardsCanClick() const override;
  int LastStockCardTo() const override { return waste.empty() ? kWasteRootId : waste.back().id; }
  int LastStockCardFrom() const override { return stock.empty() ? stockRootId : stock.back().id; }
  int StockRootId() const override { return stockRootId; }
  std::vector<int> CardsChildStockTo() const override;
  bool CheckTripeakCard(int idA, int idB) const override;
  std::vector<int> EmptyPositions() const override;
  bool Complete() const override;

  /// The stock is empty and no position card fits the waste.
  bool Blocked() const;
  /// The last position whose card fits the waste, or -1: the card to shake as a hint.
  int Hint() const;
  /// The same for a card that lay on the waste, as one that a draw has just covered.
  int HintFor(const Card& wasteCard) const;

  const std::optional<Card>& At(int position) const { return positions[position]; }
  bool FaceUp(int position) const { return faceUp[position]; }
  const std::vector<Card>& Stock() const { return stock; }  // the back is drawn next
  const std::vector<Card>& Waste() const { return waste; }  // the back is on top
  const Layout& GetLayout() const { return layout; }
  /// The deal as it was dealt, in dealing order.
  const std::vector<Card>& Dealt() const { return dealt; }

  int score = 0;
  /// Cards cleared since the last draw, and draws in a row that cleared nothing. An undo restores neither.
  int sequenceBonusPoints = 0;
  int negativeSequence = 0;
  /// Without a game to build the plays, the table keeps its own undo history.
  CommandExecutor executor;
  CardActions* actions = nullptr;
  /// The peaks and the bottom row, marked as each is cleared in a deal; an undo leaves the marks.
  ClearedGroups groups = ClearedGroups::ThreePeaks();
  CommandPtr moveCardCommand;
  bool cardMoving = false;
  int stockRootId = Data::DECK_PIVOT;

 private:
  void Open(int position, bool faceUp);
  void UpdateCovered(int position);
  void CountDraw();
  CommandPtr OwnMove(int id, int destinationId, int parentId);
  const Card* CardOf(int id) const;

 public:
  void AddScore(int amount);

 private:
  PeaksEvents& events;
  Layout layout;
  std::vector<std::vector<int>> covers;  // for each position, the positions it covers
  std::vector<std::optional<Card>> positions;
  std::vector<bool> faceUp;
  std::vector<Card> stock, waste, dealt;
};

}  // namespace pelluna::Solitaire
