/*
 * Holds a deal as containers of cards and answers what can be done with it. Data deals the cards
 * into `holder`, keeps the dealt state in `fixHolder`, and finds any id through IdAnalizator, on
 * which the moving and turning methods build. Logic adds the rules: it cycles the deck inside
 * `holder`, but takes the fit of cards and the hints from the table, which may be null. Solitaire
 * joins the two and records which cards have been moved. The Data methods check only that ids
 * exist, so a caller must ask Logic first whether a move is allowed.
 */
#include "minigames/solitaire/model/DealModel.h"

#include <algorithm>

namespace pelluna::Solitaire {

Data::Data(int shuffles, int64_t seed) : utils(seed) { CreateTotalDeck(shuffles); }

Data::Data(const std::vector<Card>& cards, int64_t seed) : utils(seed) { SetDeck(cards); }

void Data::CreateTotalDeck(int shuffles) {
  std::vector<Card> deck;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(Card{utils.GenerateUniqueID(), rank, suit, false});
  if (shuffles < 2)
    utils.deal.ShuffleList(deck);
  else
    utils.deal.ShuffleList(deck, shuffles);
  SetDeck(deck);
}

// Deals pile by pile, pile p taking p + 1 cards, and what is left goes to the deck. A short list
// leaves the later piles short or empty rather than failing.
void Data::SetDeck(const std::vector<Card>& deck) {
  holder.assign(CONTAINER_COUNT, {});
  holder[DECK_INDEX].id = DECK_PIVOT;
  for (int i = 0; i < THRON_SLOTS_COUNT; ++i) holder[THRON_MIN_INDEX + i].id = THRON_PIVOTS[i];
  size_t next = 0;
  for (int pile = 0; pile < COMMUNITY_SLOTS_COUNT; ++pile) {
    Conteiner& tableau = holder[COMMUNITY_MIN_INDEX + pile];
    tableau.id = COMMUNITY_PIVOTS[pile];
    for (int k = 0; k <= pile && next < deck.size(); ++k) tableau.element.push_back(deck[next++]);
    // Only the top card is forced open; the others keep the flag they came with.
    if (!tableau.element.empty()) tableau.element.back().opened = true;
  }
  for (; next < deck.size(); ++next) holder[DECK_INDEX].element.push_back(deck[next]);
  // Copied last, so that the starting state includes the pivots and the opened top cards.
  fixHolder = holder;
}

ConstantContainer Data::GetStackHolderId() const {
  ConstantContainer ids;
  ids.foundationStackHolder.assign(std::begin(THRON_PIVOTS), std::end(THRON_PIVOTS));
  ids.tableauStackHolder.assign(std::begin(COMMUNITY_PIVOTS), std::end(COMMUNITY_PIVOTS));
  return ids;
}

// Reads the dealt state, so moves made since do not show. The piles come first and the deck last,
// the order in which SetDeck takes cards.
std::vector<Card> Data::GetStartingCards() const {
  std::vector<Card> cards;
  for (int index = COMMUNITY_MIN_INDEX; index <= COMMUNITY_MAX_INDEX; ++index)
    cards.insert(cards.end(), fixHolder[index].element.begin(), fixHolder[index].element.end());
  cards.insert(cards.end(), fixHolder[DECK_INDEX].element.begin(), fixHolder[DECK_INDEX].element.end());
  return cards;
}

std::vector<int> Data::GetStartingCardsId() const {
  std::vector<int> ids;
  for (const Card& card : GetStartingCards()) ids.push_back(card.id);
  return ids;
}

std::vector<Conteiner> Data::GetCommunity() const {
  return {fixHolder.begin() + COMMUNITY_MIN_INDEX, fixHolder.begin() + COMMUNITY_MAX_INDEX + 1};
}

// Pile pivots are looked up before cards, so an id that is a pivot is never reported as a card.
// `card` is a copy: to change the card itself, go through `conteinerIndex` and `elementIndex`,
// which hold only until the container changes.
IdResult Data::IdAnalizator(int id) {
  IdResult result;
  result.id = id;
  for (int index = THRON_MIN_INDEX; index <= COMMUNITY_MAX_INDEX; ++index) {
    if (holder[index].id != id) continue;
    result.isFind = result.isBase = true;
    (index <= THRON_MAX_INDEX ? result.isInThronBase : result.isInCommunityBase) = true;
    result.conteinerIndex = index;
    return result;
  }
  for (int index = 0; index < CONTAINER_COUNT; ++index) {
    const auto& cards = holder[index].element;
    for (int at = 0; at < static_cast<int>(cards.size()); ++at) {
      if (cards[at].id != id) continue;
      result.isFind = result.isCard = true;
      result.card = cards[at];
      result.conteinerIndex = index;
      result.elementIndex = at;
      result.isInDeck = index == DECK_INDEX;
      result.isInThron = index >= THRON_MIN_INDEX && index <= THRON_MAX_INDEX;
      result.isInCommunity = index >= COMMUNITY_MIN_INDEX;
      result.isFirst = at == 0;
      result.isLast = at + 1 == static_cast<int>(cards.size());
      // The parent of the lowest card is its container's pivot, otherwise the card directly
      // beneath.
      result.parentId = at == 0 ? holder[index].id : cards[at - 1].id;
      return result;
    }
  }
  return result;
}

// Moves the card with everything on top of it: taking 6 from 5, 6, 7, 8 carries 6, 7 and 8 along
// in that order. `idTo` only picks the container, by its pivot or any of its cards; the cards
// always go on its end.
bool Data::Move(int idFrom, int idTo) {
  if (idFrom == idTo) return false;
  const IdResult from = IdAnalizator(idFrom), to = IdAnalizator(idTo);
  if (!from.isFind || !to.isFind || !from.isCard) return false;
  auto& source = holder[from.conteinerIndex].element;
  // Copied before the erase, which destroys the originals.
  std::vector<Card> moving(source.begin() + from.elementIndex, source.end());
  source.erase(source.begin() + from.elementIndex, source.end());
  auto& target = holder[to.conteinerIndex].element;
  target.insert(target.end(), moving.begin(), moving.end());
  return true;
}

void Data::TurnCard(int id) {
  const IdResult found = IdAnalizator(id);
  if (found.isCard) holder[found.conteinerIndex].element[found.elementIndex].opened ^= true;
}

bool Data::SetOpenCard(int id, bool open) {
  const IdResult found = IdAnalizator(id);
  if (!found.isCard) return false;
  holder[found.conteinerIndex].element[found.elementIndex].opened = open;
  return true;
}

bool Data::MoveToEndList(int id) {
  const IdResult found = IdAnalizator(id);
  if (!found.isCard) return false;
  auto& cards = holder[found.conteinerIndex].element;
  // The others close up in order: moving b to the end of a, b, c, d gives a, c, d, b.
  std::rotate(cards.begin() + found.elementIndex, cards.begin() + found.elementIndex + 1, cards.end());
  return true;
}

bool Data::MoveToHomeList(int id) {
  const IdResult found = IdAnalizator(id);
  if (!found.isCard) return false;
  auto& cards = holder[found.conteinerIndex].element;
  // The mirror case: moving c to the front of a, b, c, d gives c, a, b, d.
  std::rotate(cards.begin(), cards.begin() + found.elementIndex, cards.begin() + found.elementIndex + 1);
  return true;
}

// Swaps what the cards are, not where they lie: each place keeps its open flag. The moved marks of
// both ids are dropped, since they belonged to the old places.
void Data::ChangeTwoCards(int a, int b) {
  const IdResult first = IdAnalizator(a), second = IdAnalizator(b);
  if (!first.isCard || !second.isCard) return;
  Card& x = holder[first.conteinerIndex].element[first.elementIndex];
  Card& y = holder[second.conteinerIndex].element[second.elementIndex];
  std::swap(x.id, y.id);
  std::swap(x.rank, y.rank);
  std::swap(x.suit, y.suit);
  for (auto* flags : {&movedToThron, &movedToCommunity}) {
    flags->erase(a);
    flags->erase(b);
  }
}

bool Data::IsDeckOpen() const { return !GetDeck().element.empty() && GetDeck().element.back().opened; }

// Drawn cards are put open at the back, so an open card at the front means that the draws have
// gone right through the deck.
bool Data::IsDeckOneCardFinished() const { return !GetDeck().element.empty() && GetDeck().element.front().opened; }

bool Data::IsDeckThreeCardsFinished() const {
  return GetDeck().element.size() >= 3 && GetDeck().element.front().opened;
}

IdResult Data::FindCardItem(const TripeakTable* table, int id) const {
  IdResult result;
  const auto item = table ? table->FindItem(id) : std::nullopt;
  // A negative id counts as a card even when the table has no item for it, and its `card` is then
  // left at its default; CanAttach therefore checks the items as well.
  if (id < 0) {
    result.id = id;
    result.isInCommunityBase = result.isCard = true;
    if (item) result.card = Card{id, item->rank, item->suit, false};
    return result;
  }
  if (!item || item->isRoot) return result;
  result.id = id;
  result.card = Card{id, item->rank, item->suit, false};
  result.isCard = result.isInCommunity = true;
  return result;
}

bool Logic::CanAttach(int idFrom, int idTo) const {
  const IdResult from = data.FindCardItem(table, idFrom), to = data.FindCardItem(table, idTo);
  const auto fromItem = table ? table->FindItem(idFrom) : std::nullopt;
  const auto toItem = table ? table->FindItem(idTo) : std::nullopt;
  if (!from.isCard || !to.isCard || !fromItem || !toItem) return false;
  const Card& card = from.card;
  const Card& target = to.card;
  int foundationSuit = 0;
  for (int i = 0; i < 4; ++i)
    if (idTo == Data::THRON_PIVOTS[i]) foundationSuit = i;
  if (!toItem->hasChild && card.IsAce() && card.suit == foundationSuit) return true;
  // Building down in alternating colours, such as a red six on a black seven.
  if (card.IsRed() != target.IsRed() && target.rank == card.rank + 1) return true;
  // Building up in one suit, such as a five on the four; only a card with nothing attached to it
  // may go.
  return !fromItem->hasChild && card.suit == target.suit && card.rank == target.rank + 1;
}

// Gives the face-down pile card directly beneath `id`, or -1. Ask before the card is moved, as
// afterwards its parent is in the new pile.
int Logic::ShouldOpenDownCard(int id) {
  const int parent = data.IdAnalizator(id).parentId;
  const IdResult below = data.IdAnalizator(parent);
  return below.isCard && below.isInCommunity && !below.card.opened ? parent : -1;
}

std::vector<ContractCommand> Logic::GetHints() {
  std::vector<ContractCommand> hints;
  if (!table) return hints;
  if (data.IsDeckOpen()) {
    const std::vector<int> empty = table->EmptyPositions();
    // A hint to fill a free position, chosen at random; its target is -1. The search goes on, so a
    // second hint may follow.
    if (!empty.empty()) hints.push_back({ContractCommand::State::Move, data.utils.deal.RandomElement(empty), -1});
  }
  const int waste = table->LastStockCardTo();
  for (const int card : table->CardsCanClick()) {
    if (!table->CheckTripeakCard(card, waste)) continue;
    hints.push_back({ContractCommand::State::Move, card, waste});
    // The first fitting card ends the search, so a draw is suggested only when no card fits.
    return hints;
  }
  if (const int stock = table->LastStockCardFrom(); stock != table->StockRootId())
    hints.push_back({ContractCommand::State::Move, stock, stock});
  return hints;
}

// The deck is a ring: the front card goes to the back and opens, so 1, 2, 3 becomes 2, 3, 1 and
// gives 1. A single card just opens where it is.
int Logic::GetNextDeckCard() {
  auto& stock = data.holder[Data::DECK_INDEX].element;
  if (stock.empty()) return -1;
  const int id = stock.front().id;
  if (stock.size() > 1) std::rotate(stock.begin(), stock.begin() + 1, stock.end());
  stock.back().opened = true;
  return id;
}

void Logic::UndoShiftDeck() {
  auto& stock = data.holder[Data::DECK_INDEX].element;
  if (stock.empty()) return;
  // Closed before the rotation, while the last drawn card is still at the back; 2, 3, 1 then goes
  // back to 1, 2, 3.
  stock.back().opened = false;
  std::rotate(stock.rbegin(), stock.rbegin() + 1, stock.rend());
}

// Changes no order: a full round of draws has already brought the cards back to where they began,
// so closing them is enough for the next round.
void Logic::ReverseDeck(bool isOpenCard) {
  for (Card& card : data.holder[Data::DECK_INDEX].element) card.opened = isOpenCard;
}

int Logic::GetLastClosedCardInDeck() const {
  const auto& stock = data.GetDeck().element;
  for (auto card = stock.rbegin(); card != stock.rend(); ++card)
    if (!card->opened) return card->id;
  return Data::DECK_PIVOT;
}

int Logic::DeckRestCardsCount() const {
  const int last = GetLastClosedCardInDeck();
  if (last == Data::DECK_PIVOT) return 0;
  const auto& stock = data.GetDeck().element;
  for (int at = 0; at < static_cast<int>(stock.size()); ++at)
    if (stock[at].id == last) return at + 1;
  return 0;
}

Solitaire::Solitaire(int shuffles, int64_t seed, const TripeakTable* table)
    : data(shuffles, seed), logic(data, table) {}

// The recorded solution is only stored here; none of its steps is played.
Solitaire::Solitaire(const std::vector<Card>& cards, std::vector<ContractCommand> solution, int64_t seed,
                     const TripeakTable* table)
    : data(cards, seed), logic(data, table), solutionCommands(std::move(solution)) {}

void Solitaire::SetThronCardMove(int id, bool moved) {
  if (moved)
    data.movedToThron.insert(id);
  else
    data.movedToThron.erase(id);
}

void Solitaire::SetCommunityCardMove(int id, bool moved) {
  if (moved)
    data.movedToCommunity.insert(id);
  else
    data.movedToCommunity.erase(id);
}

bool Solitaire::IsIdInThronOrThronBase(int id) {
  const IdResult found = data.IdAnalizator(id);
  // Both flags are needed, since an empty pile can be named only by its pivot.
  return found.isInThron || found.isInThronBase;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) {
  const IdResult found = data.IdAnalizator(id);
  return found.isInCommunity || found.isInCommunityBase;
}

}  // namespace pelluna::Solitaire
