/*
 * Runs a three-peaks patience over positions, a stock and a waste pile. Play and Draw work out the
 * ids of a card, its destination and its former place. Without `actions`, they wrap these in
 * commands on the table's own executor; with it, the game is asked to build the move. MoveCard
 * does the moving in either direction: it updates the piles, turns covered cards and reports to
 * PeaksEvents. Deal must come first, since the positions hold no cards before it.
 */
#include "minigames/solitaire/model/Peaks.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/diagnostics/Error.h"
#include "minigames/solitaire/model/TableCommands.h"

namespace pelluna::Solitaire {

// Each card above the bottom row is covered by two neighbours in the next row. Position 1, the
// middle top, lies under 5 and 6, and position 6 lies under 13 and 14. The bottom row keeps empty
// lists, which is why Deal turns it face up.
Layout Layout::ThreePeaks() {
  // Rows: 3 peak tops (0-2), 6 (3-8), 9 (9-17), and the bottom row of 10 (18-27).
  Layout layout;
  layout.coveredBy.resize(28);
  for (int peak = 0; peak < 3; ++peak) {
    layout.coveredBy[peak] = {3 + 2 * peak, 4 + 2 * peak};
    for (int k = 0; k < 2; ++k) layout.coveredBy[3 + 2 * peak + k] = {9 + 3 * peak + k, 10 + 3 * peak + k};
  }
  for (int m = 0; m < 9; ++m) layout.coveredBy[9 + m] = {18 + m, 19 + m};
  return layout;
}

// The entries follow the position numbers of ThreePeaks. Position 0 at column 3 sits midway
// between its covers, 3 and 4, at columns 2 and 4.
std::vector<std::pair<int, int>> Layout::ThreePeaksPlaces() {
  // Columns in half cards from the left edge of the bottom row, rows from the top.
  std::vector<std::pair<int, int>> places;
  for (int peak = 0; peak < 3; ++peak) places.push_back({0, 3 + 6 * peak});
  for (int peak = 0; peak < 3; ++peak)
    for (int k = 0; k < 2; ++k) places.push_back({1, 2 + 6 * peak + 2 * k});
  for (int peak = 0; peak < 3; ++peak)
    for (int k = 0; k < 3; ++k) places.push_back({2, 1 + 6 * peak + 2 * k});
  for (int m = 0; m < 10; ++m) places.push_back({3, 2 * m});
  return places;
}

Peaks::Peaks(PeaksEvents& events, Layout layoutOfPeaks) : events(events), layout(std::move(layoutOfPeaks)) {
  // Inverts coveredBy, so that a removed card leads straight to those it may free: covers[10]
  // becomes {3, 4}.
  covers.resize(layout.Count());
  for (int position = 0; position < layout.Count(); ++position)
    for (const int cover : layout.coveredBy[position]) covers[cover].push_back(position);
  positions.resize(layout.Count());
  faceUp.resize(layout.Count());
}

void Peaks::Deal(const std::vector<Card>& cards) {
  // With 28 positions at least 29 cards are needed. The check precedes every change, so a short
  // deal leaves the table untouched.
  if (static_cast<int>(cards.size()) <= layout.Count()) throw ArgumentError("A deal needs a card for the waste");
  executor.Reset();
  groups.ResetScore();
  dealt = cards;
  for (int position = 0; position < layout.Count(); ++position) {
    positions[position] = cards[position];
    faceUp[position] = layout.coveredBy[position].empty();
    positions[position]->opened = faceUp[position];
  }
  waste = {cards[layout.Count()]};
  waste.back().opened = true;
  // Reversed, so that the card after the waste card ends at the back, where Draw takes it. With 52
  // cards, index 28 is the waste card and the stock runs from 51 down to 29.
  stock.assign(cards.rbegin(), cards.rend() - layout.Count() - 1);
  for (Card& card : stock) card.opened = false;
  CountDraw();  // the first waste card counts as a draw
  events.OnDealt();
}

bool Peaks::Fits(const Card& a, const Card& b) {
  const int apart = std::abs(a.rank - b.rank);
  return apart == 1 || apart == 12;
}

bool Peaks::CanClick(int position) const {
  return position >= 0 && position < layout.Count() && positions[position] && faceUp[position];
}

bool Peaks::CanPlay(int position) const {
  return CanClick(position) && !waste.empty() && Fits(*positions[position], waste.back());
}

void Peaks::Open(int position, bool up) {
  if (!positions[position] || faceUp[position] == up) return;
  faceUp[position] = up;
  positions[position]->opened = up;
  events.OnTurned(position, up);
}

// Serves plays and undos alike, provided the caller has already emptied or filled the position.
// With 9 gone, position 3 stays face down until 10 goes too; putting either back turns it down
// again.
void Peaks::UpdateCovered(int position) {
  for (const int covered : covers[position]) {
    const auto& by = layout.coveredBy[covered];
    Open(covered, std::none_of(by.begin(), by.end(), [&](int cover) { return positions[cover].has_value(); }));
  }
}

void Peaks::AddScore(int amount) {
  score += amount;
  events.OnScoreChanged(score);
}

CommandPtr Peaks::OwnMove(int id, int destinationId, int parentId) {
  return std::make_shared<ActionCommand>([this, id, destinationId] { MoveCard(id, destinationId); },
                                         [this, id, parentId] { MoveCard(id, parentId); }, "MoveCardCommand");
}

bool Peaks::Play(int position) {
  if (!CanClick(position)) return false;
  if (!CanPlay(position)) {
    events.OnRefused(position);
    return false;
  }
  // The base id of the position is the way back for an undo: position 5 gives -405, which MoveCard
  // can resolve even while the position is empty.
  const int id = positions[position]->id, parent = PositionId(position), waste = LastStockCardTo();
  // The bonus uses the count before this play, so a run scores 50, 55, 60 and so on until a draw
  // resets it.
  const int points = 50 + 5 * sequenceBonusPoints;
  CommandPtr move, scoring;
  if (actions) {
    // The game builds the move while the card is on its way, and the table runs it with the points.
    cardMoving = true;
    // Cleared first, so that a command left over from an earlier click is not taken for this
    // play's move.
    moveCardCommand = nullptr;
    actions->OnClickCard(id, parent, waste);
    cardMoving = false;
    move = std::exchange(moveCardCommand, nullptr);
    scoring = actions->Scoring(points);
  } else {
    move = OwnMove(id, waste, parent);
    // The points are captured by value, so an undo subtracts exactly what was added, whatever the
    // bonus count is by then.
    scoring = std::make_shared<ActionCommand>([this, points] { AddScore(points); },
                                              [this, points] { AddScore(-points); }, "ScoringCommand");
  }
  ++sequenceBonusPoints;
  negativeSequence = 0;
  if (sequenceBonusPoints % 5 == 0) events.OnPetReaction(true);
  events.OnScorePopUp(position, points);
  auto play = std::make_shared<MoveMultiCardCommand>(false);
  play->AddComand(scoring);
  if (move) play->AddComand(move);
  if (actions) {
    actions->Record(play);
  } else {
    executor.Execute(play, true);
  }
  groups.GetScorePosition([this](int at) { return positions[at].has_value(); });
  events.OnPlayed(position, points);
  return true;
}

// The count rises only when nothing was cleared since the last draw. On a new table Deal makes it
// 1, so two draws without a play reach 3, which triggers the reaction and starts the count over.
void Peaks::CountDraw() {
  if (sequenceBonusPoints == 0) ++negativeSequence;
  sequenceBonusPoints = 0;
  if (negativeSequence > 2) {
    events.OnPetReaction(false);
    negativeSequence = 0;
  }
}

bool Peaks::Draw() {
  CountDraw();
  if (stock.empty()) return false;
  const int id = stock.back().id;
  // An undo puts the card back onto the one beneath it in the stock, or onto the root if it was
  // the last.
  const int parent = stock.size() > 1 ? stock[stock.size() - 2].id : stockRootId;
  const int waste = LastStockCardTo();
  // Looked up before the move, while the old waste card is still on top.
  const int missed = Hint();
  if (actions) {
    actions->OnClickCard(id, parent, waste);
  } else {
    executor.Execute(OwnMove(id, waste, parent), true);
  }
  if (missed >= 0) events.OnMissedMove(missed);
  return true;
}

bool Peaks::Undo() {
  if (!executor.HasCommands()) return false;
  executor.Unexecute();
  return true;
}

// A base id matches even while its position is empty, which a card returning to the peaks relies
// on.
int Peaks::PositionOf(int id) const {
  for (int position = 0; position < layout.Count(); ++position)
    if (id == PositionId(position) || (positions[position] && positions[position]->id == id)) return position;
  return -1;
}

const Card* Peaks::CardOf(int id) const {
  for (const auto& card : positions)
    if (card && card->id == id) return &*card;
  for (const auto* pile : {&stock, &waste})
    for (const Card& card : *pile)
      if (card.id == id) return &card;
  return nullptr;
}

bool Peaks::MoveCard(int id, int destinationId) {
  const Card* found = CardOf(id);
  if (!found || id == destinationId) return false;
  const auto inPile = [destinationId](const std::vector<Card>& pile) {
    return std::find_if(pile.begin(), pile.end(), [&](const Card& card) { return card.id == destinationId; });
  };
  const bool toWaste = destinationId == kWasteRootId || inPile(waste) != waste.end();
  const bool toStock = destinationId == stockRootId || inPile(stock) != stock.end();
  const int toPosition = destinationId <= kFirstPositionId ? PositionOf(destinationId) : -1;
  if (!toWaste && !toStock && toPosition < 0) return false;
  // A card goes onto the top of a pile only: what already carries another card takes none, so that none is lost.
  const Card* carried = nullptr;
  if (toPosition >= 0) {
    if (positions[toPosition]) carried = &*positions[toPosition];
  } else {
    const auto& pile = toWaste ? waste : stock;
    // Finds the card lying directly on the destination: the first of the pile for a root id,
    // otherwise the one after the match. In a waste of ids 7 and 12, destination 7 gives 12.
    const auto at = destinationId == (toWaste ? kWasteRootId : stockRootId) ? pile.begin() : inPile(pile) + 1;
    if (at != pile.end()) carried = &*at;
  }
  // The card that a pile already carries lies where it goes: it is attached there again and stays as it was.
  if (carried && carried->id == id) return true;
  if (carried)
    throw InvalidOperationError("Can't attach card id {} to card id {}. It already contains a card!", id,
                                destinationId);
  // Copied because `found` points into the containers that are about to change.
  Card card = *found;
  const int fromPosition = PositionOf(id);
  if (fromPosition >= 0) {
    positions[fromPosition].reset();
    faceUp[fromPosition] = false;
  } else if (!stock.empty() && stock.back().id == id) {
    stock.pop_back();
  } else if (!waste.empty() && waste.back().id == id) {
    waste.pop_back();
  } else {
    return false;  // only the top of a pile moves
  }
  if (toWaste) {
    card.opened = true;
    waste.push_back(card);
    // The position was emptied above, so the cards it covered may now turn up. A card that had no
    // position can only have come from the stock here, which makes this a draw.
    if (fromPosition >= 0) UpdateCovered(fromPosition);
    if (fromPosition < 0) events.OnDrawn();
  } else if (toStock) {
    card.opened = false;
    stock.push_back(card);
    events.OnDrawUndone();
  } else {
    card.opened = true;
    positions[toPosition] = card;
    faceUp[toPosition] = true;
    events.OnReturned(toPosition);
    UpdateCovered(toPosition);
  }
  return true;
}

std::optional<TripeakTable::Item> Peaks::FindItem(int id) const {
  // Base ids of positions and piles come back with -1 for rank and suit. The last value tells
  // whether a card lies on the id; cards in the peaks give false, since overlap in the layout does
  // not count.
  if (const int position = id <= kFirstPositionId ? PositionOf(id) : -1; position >= 0)
    return Item{id, -1, -1, true, positions[position].has_value()};
  if (id == kWasteRootId) return Item{id, -1, -1, true, !waste.empty()};
  if (id == stockRootId) return Item{id, -1, -1, true, !stock.empty()};
  for (const auto* pile : {&stock, &waste})
    for (size_t at = 0; at < pile->size(); ++at)
      if ((*pile)[at].id == id) return Item{id, (*pile)[at].rank, (*pile)[at].suit, false, at + 1 < pile->size()};
  for (const auto& card : positions)
    if (card && card->id == id) return Item{id, card->rank, card->suit, false, false};
  return std::nullopt;
}

std::vector<int> Peaks::CardsCanClick() const {
  std::vector<int> ids;
  for (int position = 0; position < layout.Count(); ++position)
    if (CanClick(position)) ids.push_back(positions[position]->id);
  return ids;
}

std::vector<int> Peaks::CardsChildStockTo() const {
  std::vector<int> ids{kWasteRootId};
  for (const Card& card : waste) ids.push_back(card.id);
  return ids;
}

bool Peaks::CheckTripeakCard(int idA, int idB) const {
  const Card *a = CardOf(idA), *b = CardOf(idB);
  return a && b && Fits(*a, *b);
}

std::vector<int> Peaks::EmptyPositions() const {
  std::vector<int> ids;
  for (int position = 0; position < layout.Count(); ++position)
    if (!positions[position]) ids.push_back(PositionId(position));
  return ids;
}

bool Peaks::Complete() const {
  return std::none_of(positions.begin(), positions.end(), [](const auto& card) { return card.has_value(); });
}

int Peaks::Hint() const { return waste.empty() ? -1 : HintFor(waste.back()); }

int Peaks::HintFor(const Card& wasteCard) const {
  // Counts down from the last position, so the lowest row wins when several cards fit.
  for (int position = layout.Count() - 1; position >= 0; --position)
    if (CanClick(position) && Fits(*positions[position], wasteCard)) return position;
  return -1;
}

bool Peaks::Blocked() const { return stock.empty() && Hint() < 0; }

}  // namespace pelluna::Solitaire
