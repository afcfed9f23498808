/*
 * Scores the dish counts that the caller writes into the public counters. A slot is first
 * selected, then ConfirmSlots scores it, locks it and settles its star. The points are kept in
 * separate sums, with and without stars, and the special slot keeps its own, which the totals add
 * up when asked. ConfirmSlots must run while the counters still describe the throw being scored.
 */
#include "minigames/dice/model/PointManager.h"

#include <algorithm>

namespace pelluna::Dice {

// Each amount is double what the five dice are worth: five Desserts are 35 and give 70.
int PointManager::CalculateSpecial() const {
  if (dessert == 5) return 70;
  if (burger == 5 || spaghetti == 5 || salad == 5) return 40;
  if (coffee == 5) return 20;
  return 0;
}

int PointManager::Score(Slot slot) const {
  const std::array<int, 5> counts{coffee, burger, salad, spaghetti, dessert};
  const auto some = [&](auto test) { return std::any_of(counts.begin(), counts.end(), test); };
  switch (slot) {
    case Slot::Coffee: return 2 * coffee;
    case Slot::Burger: return 4 * burger;
    case Slot::Spaghetti: return 4 * spaghetti;
    case Slot::Salad: return 4 * salad;
    case Slot::Dessert: return 7 * dessert;
    // Once the condition holds all five dice count: three Coffees and two Burgers give 6 + 8 = 14.
    case Slot::Three: return some([](int n) { return n >= 3; }) ? CalculateAllPoints() : 0;
    case Slot::Four: return some([](int n) { return n >= 4; }) ? CalculateAllPoints() : 0;
    case Slot::FullService:
      // The counts must be exactly 3 and 2, so five of a kind scores nothing here.
      return some([](int n) { return n == 3; }) && some([](int n) { return n == 2; }) ? CalculateAllPoints() : 0;
    case Slot::Smorgasbord:
      return std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }) >= 4 ? CalculateAllPoints() : 0;
    case Slot::Wild: return CalculateAllPoints();
    case Slot::Special: return CalculateSpecial();
  }
  return 0;
}

int PointManager::Shown(Slot slot) const {
  if (slot == Slot::Special) return IsLocked(slot) ? specialSoFar : specialSoFar + CalculateSpecial();
  return IsLocked(slot) ? scored[static_cast<int>(slot)] : Score(slot);
}

void PointManager::Select(Slot slot) { selected = static_cast<int>(slot); }

void PointManager::ConfirmSlots() {
  constexpr Slot kOrder[] = {Slot::Coffee, Slot::Burger, Slot::Spaghetti,   Slot::Salad,       Slot::Dessert,
                             Slot::Three,  Slot::Four,   Slot::Smorgasbord, Slot::FullService, Slot::Wild};
  for (int i = 0; i < 10; ++i) ConfirmSlot(kOrder[i], i < 5);
  ConfirmSpecial();
}

void PointManager::ConfirmSlot(Slot slot, bool dishSlot) {
  const int index = static_cast<int>(slot);
  if (selected != index) return;
  const int value = Score(slot);
  // The star of a slot scored with nothing is retired, not won.
  const int star = value > 0 ? StarBonus(index) : 0;
  pointsSoFar += star;
  events.PlaySound(star > 0 ? "put_score_in_slot_bonus" : "put_score_in_slot");
  selected = -1;
  locks[index] = true;
  scored[index] = value;
  if (!stars[index].used) RetireStar(index);
  // A won star is locked too, so that GetPossiblePoints does not offer it again.
  stars[index].locked = true;
  pointsSoFar += value;
  pointsNoBonus += value;
  ++lockedCount;
  if (dishSlot) bonusPointsRunningTotal += value;
}

void PointManager::ConfirmSpecial() {
  if (!IsSelected(Slot::Special)) return;
  const int s = CalculateSpecial();
  const int index = static_cast<int>(Slot::Special);
  // This slot can score several times but counts as one lock: five Desserts twice make 140 and
  // raise lockedCount by 1.
  if (!oneSpecialTaken) {
    oneSpecialTaken = true;
    ++lockedCount;
  }
  selected = -1;
  if (s > 0) {
    specialSoFar += s;
    // A score above 0 leaves the slot open until ten locks are counted; a score of 0 closes it at
    // once.
    if (specialTakenAt0 || lockedCount >= 10) locks[index] = true;
  } else {
    specialTakenAt0 = true;
    locks[index] = true;
  }
  if (locks[index]) events.SpecialLocked();
  events.PlaySound("put_score_in_slot");
}

int PointManager::StarBonus(int index) {
  BonusPoints& star = stars[index];
  if (!star.currentBonus || star.locked) {
    RetireStar(index);
    return 0;
  }
  star.used = true;
  events.StarChanged(index);
  return 5;
}

void PointManager::RetireStar(int index) {
  stars[index].locked = true;
  events.StarChanged(index);
}

int PointManager::GetBonus() {
  if (bonusPointsRunningTotal < 63) return 0;
  // Asking for the bonus also arms its sound, once per sheet; Update plays it when the slot sound
  // is over.
  if (!bonusSoundPlayed) bonusSoundPlayed = bonusSoundWaiting = true;
  return 30;
}

void PointManager::Update(bool slotSoundPlaying) {
  if (!bonusSoundWaiting || slotSoundPlaying) return;
  bonusSoundWaiting = false;
  events.PlaySound("got_food_bonus");
}

std::vector<int> PointManager::GetPossiblePoints() const {
  std::vector<int> open;
  for (int i = 0; i < kStars; ++i)
    if (!stars[i].locked) open.push_back(i);
  return open;
}

void PointManager::OfferStar(int index) {
  stars[index].currentBonus = true;
  events.StarChanged(index);
}

// currentBonus stays set on stars of earlier turns, so the lock is what tells them from this
// turn's star.
void PointManager::DisableCurrentBonuses() {
  for (int i = 0; i < kStars; ++i)
    if (stars[i].currentBonus && !stars[i].locked) return RetireStar(i);
}

}  // namespace pelluna::Dice
