/*
 * Builds an ordered deck and shuffles it in place in three ways, alone or mixed over several
 * passes. Every cut, coin toss and choice draws from the one generator, so the result depends on
 * the seed and on the order of all earlier calls.
 */
#include "minigames/common/CardDeal.h"

#include <fmt/core.h>

namespace pelluna {

std::string Card::ToString() const {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  return fmt::format("[Card: Id={}, Rank={}, Suit={}, IsOpened={}, IsRed={}, IsAce={}, IsKing={}]", id, rank, suit,
                     flag(opened), flag(IsRed()), flag(IsAce()), flag(IsKing()));
}

std::vector<Card> CardDeal::NewDeck() {
  std::vector<Card> deck;
  // Raised before use, so an id is 13 * suit + rank: the ace of suit 1 gets 14.
  int lastId = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(Card{++lastId, rank, suit, false});
  return deck;
}

void CardDeal::ShuffleList(std::vector<Card>& deck) {
  // A merge sort whose every comparison is a coin toss. A library sort given a comparison that contradicts itself
  // may read past the ends of the list; this one always ends with the same cards.
  const auto sort = [this](auto& self, std::vector<Card>& cards) -> void {
    // Ends the recursion; an odd list gives its extra card to the right half, 5 cards splitting
    // into 2 and 3.
    if (cards.size() < 2) return;
    std::vector<Card> left(cards.begin(), cards.begin() + cards.size() / 2);
    std::vector<Card> right(cards.begin() + cards.size() / 2, cards.end());
    self(self, left);
    self(self, right);
    size_t a = 0, b = 0, out = 0;
    while (a < left.size() && b < right.size()) cards[out++] = random.Range(0, 1000) < 500 ? left[a++] : right[b++];
    while (a < left.size()) cards[out++] = left[a++];
    while (b < right.size()) cards[out++] = right[b++];
  };
  sort(sort, deck);
}

void CardDeal::ShuffleList(std::vector<Card>& deck, int times) {
  for (int pass = 0; pass < times; ++pass) {
    switch (random.Range(0, 3)) {
      case 2: FourStackShuffleList(deck); break;
      case 1: RiffleShuffleList(deck); break;
      default: ShuffleList(deck); break;
    }
  }
}

std::pair<std::vector<Card>, std::vector<Card>> CardDeal::Split(const std::vector<Card>& deck) {
  const int count = static_cast<int>(deck.size());
  // Both bounds are cut to whole numbers: 52 cards give 21 and 30, so neither half has fewer than
  // 21.
  const int cut = random.Range(static_cast<int>(0.42 * count), static_cast<int>(0.58 * count));
  return {std::vector<Card>(deck.begin(), deck.begin() + cut), std::vector<Card>(deck.begin() + cut, deck.end())};
}

void CardDeal::RiffleShuffleList(std::vector<Card>& deck) {
  auto [first, second] = Split(deck);
  const size_t count = deck.size();
  // The halves are copies, so the deck can be emptied and refilled from them.
  deck.clear();
  size_t a = 0, b = 0;
  while (deck.size() < count) {
    // A used-up half forces the choice without drawing a number; otherwise an odd number takes
    // from the second half.
    const bool fromSecond = a == first.size() || (b < second.size() && random.Range(0, 1000) % 2 == 1);
    deck.push_back(fromSecond ? second[b++] : first[a++]);
  }
}

void CardDeal::FourStackShuffleList(std::vector<Card>& deck) {
  auto [a, b] = Split(deck);
  auto [a1, a2] = Split(a);
  auto [b1, b2] = Split(b);
  std::vector<std::vector<Card>> piles{a1, a2, b1, b2};
  deck.clear();
  while (!piles.empty()) {
    const int pick = random.Range(0, static_cast<int>(piles.size()));
    deck.insert(deck.end(), piles[pick].begin(), piles[pick].end());
    // Removing the pile lets it be stacked only once; its cards keep their order.
    piles.erase(piles.begin() + pick);
  }
}

}  // namespace pelluna
