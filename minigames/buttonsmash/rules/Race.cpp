/*
 * Keeps the click counts of a two-player race, red in clicks1 and blue in clicks2, with each score
 * held at clicks times kPointsPerPress. Seat comes first, because the quest's counts are ignored
 * until the local player has a seat. After that, local presses and the quest's counts flow into
 * the same fields, while Decide works out a result from the quest's items alone.
 */
#include "minigames/buttonsmash/rules/Race.h"

#include <algorithm>

namespace pelluna::ButtonSmash {

void Race::Seat(const List<PlxOID>& joined, PlxOID me) {
  seats = joined.Clone();
  const int index = joined.IndexOf(me);
  isSeated = index == 0 || index == 1;
  mySide = index == 1 ? Side::Blue : Side::Red;
  myId = isSeated ? me : PlxOID();
  opponent = isSeated && joined.Count() > 1 ? joined[1 - index] : PlxOID();
}

void Race::Press(Side side) {
  (side == Side::Red ? clicks1 : clicks2) += 1;
  (side == Side::Red ? score1 : score2) += kPointsPerPress;
}

bool Race::OnQuestCount(const Count& count, PlxOID clickType) {
  // The null check matters: with no opponent seated, opponent is a null id, which a count without
  // a player would match.
  if (!isSeated || count.itemType != clickType || !count.player) return false;
  const bool isMine = count.player == myId;
  if (!isMine && count.player != opponent) return false;
  const bool isBlue = (mySide == Side::Blue) == isMine;
  int& clicks = isBlue ? clicks2 : clicks1;
  // With 7 own clicks on the board, a count of 5 is dropped, and a count of 9 makes it 9 clicks
  // and 450 points.
  if (isMine && count.quantity <= clicks) return false;
  clicks = count.quantity;
  (isBlue ? score2 : score1) = clicks * kPointsPerPress;
  return true;
}

void Race::TakeUp(const List<Count>& items, PlxOID clickType) {
  if (!isSeated) return;
  const Outcome held = Decide(items, seats, clickType);
  clicks1 = std::max(clicks1, held.red);
  clicks2 = std::max(clicks2, held.blue);
  score1 = clicks1 * kPointsPerPress;
  score2 = clicks2 * kPointsPerPress;
}

int Race::ScoreOf(PlxOID player) const {
  if (!isSeated) return 0;
  if (!player) return MyScore();
  const int seat = seats.IndexOf(player);
  return seat == 0 ? score1 : seat == 1 ? score2 : 0;
}

Race::Result Race::Leader() const {
  return clicks2 < clicks1 ? Result::RedWins : clicks1 == clicks2 ? Result::Tie : Result::BlueWins;
}

Race::Outcome Race::Decide(const List<Count>& items, const List<PlxOID>& joined, PlxOID clickType) {
  const auto quantityOf = [&](int seat) {
    if (joined.Count() <= seat) return 0;
    const auto found =
        items.Where([&](const Count& each) { return each.player == joined[seat] && each.itemType == clickType; });
    return found.IsEmpty() ? 0 : found.First().quantity;
  };
  Outcome outcome{quantityOf(0), quantityOf(1)};
  outcome.result = outcome.blue < outcome.red    ? Result::RedWins
                   : outcome.red == outcome.blue ? Result::Tie
                                                 : Result::BlueWins;
  return outcome;
}

}  // namespace pelluna::ButtonSmash
