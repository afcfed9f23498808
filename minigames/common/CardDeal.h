#pragma once

#include <string>
#include <vector>

#include "core/math/Random.h"

namespace pelluna {

/// A playing card of a 52-card deck. Suits: 0 diamonds, 1 hearts, 2 clubs, 3 spades; ranks 1 (ace) to 13 (king).
struct Card {
  int id = -1;
  int rank = 0;
  int suit = -1;
  bool opened = false;

  bool IsAce() const { return rank == 1; }
  bool IsKing() const { return rank == 13; }
  bool IsRed() const { return suit < 2; }
  std::string ToString() const;
  bool operator==(const Card&) const = default;
};

/// Makes and shuffles decks with a generator of its own, so that a seed gives the same deal everywhere.
class CardDeal {
 public:
  explicit CardDeal(int64_t seed) : random(seed) {}

  /// 52 cards, suit by suit and ace to king within a suit, with the ids 1 to 52 in that order.
  std::vector<Card> NewDeck();
  /// Shuffled once by comparisons that answer at random.
  void ShuffleList(std::vector<Card>& deck);
  /// `times` passes, each one of the comparison shuffle, the riffle and the four-pile shuffle, drawn at random.
  void ShuffleList(std::vector<Card>& deck, int times);
  /// Cut near the middle (between 42 and 58 per cent), then the halves interleaved at random.
  void RiffleShuffleList(std::vector<Card>& deck);
  /// Cut into four piles near their middles, then the piles stacked in a random order.
  void FourStackShuffleList(std::vector<Card>& deck);
  /// The cut that both other shuffles use.
  std::pair<std::vector<Card>, std::vector<Card>> Split(const std::vector<Card>& deck);
  /// One item of a list that is not empty, drawn from this deal's generator.
  template <class Items>
  auto RandomElement(const Items& items) {
    return random.Pick(items);
  }

  Random random;
};

}  // namespace pelluna
