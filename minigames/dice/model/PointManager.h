#pragma once

#include <array>
#include <string>
#include <vector>

namespace pelluna::Dice {

enum class Slot { Coffee, Burger, Spaghetti, Salad, Dessert, Three, Four, FullService, Smorgasbord, Wild, Special };
constexpr int kSlots = 11;
constexpr int kStars = 10;

/// What the sheet shows and plays; every call does nothing by default.
class SheetEvents {
 public:
  virtual ~SheetEvents() = default;
  virtual void PlaySound(const std::string& name) { (void)name; }
  /// A star was offered, won or retired.
  virtual void StarChanged(int index) { (void)index; }
  virtual void SpecialLocked() {}
};

/// One bonus star of a regular slot: offered for a turn, then won or retired.
struct BonusPoints {
  bool locked = false;
  bool currentBonus = false;
  bool used = false;
};

/// The eleven slots of the diner's score sheet, the dice counted by dish, the stars, the food bonus and the special
/// slot for five of a kind.
class PointManager {
 public:
  explicit PointManager(SheetEvents& events) : events(events) {}

  int coffee = 0, burger = 0, salad = 0, spaghetti = 0, dessert = 0;

  int CalculateAllPoints() const { return 2 * coffee + 4 * (spaghetti + burger + salad) + 7 * dessert; }
  /// What the slot would score for the dice as they lie.
  int Score(Slot slot) const;
  int CalculateSpecial() const;

  /// Clears every selection, then selects the slot.
  void Select(Slot slot);
  void TurnOffAllSelects() { selected = -1; }
  bool IsSelected(Slot slot) const { return selected == static_cast<int>(slot); }
  bool IsLocked(Slot slot) const { return locks[static_cast<int>(slot)]; }

  /// Scores the selected slot, at most one.
  void ConfirmSlots();
  /// 30 once the dish slots have scored 63 or more.
  int GetBonus();
  int GetFinalPoints() { return pointsSoFar + GetBonus() + specialSoFar; }
  /// What the sheet's total shows: the stars left out.
  int TotalShown() { return pointsNoBonus + GetBonus() + specialSoFar; }
  /// What a slot's label shows: its score when scored, else what it would score now.
  int Shown(Slot slot) const;
  /// The stars that are not locked, by index.
  std::vector<int> GetPossiblePoints() const;
  void OfferStar(int index);
  /// Retires the first star offered this turn that was not won.
  void DisableCurrentBonuses();
  /// Five of a kind while the special slot is open.
  bool CheckForSpecial() const { return CalculateSpecial() >= 1 && !IsLocked(Slot::Special); }
  /// The food bonus's sound waits for the slot sounds; the view calls this each frame with whether one plays.
  void Update(bool slotSoundPlaying);

  /// Ten locks counted: the next slot pressed is the last.
  bool GameIsOver() const { return lockedCount > 9; }

  int pointsSoFar = 0;
  int pointsNoBonus = 0;
  int bonusPointsRunningTotal = 0;
  int lockedCount = 0;
  int specialSoFar = 0;
  bool oneSpecialTaken = false;
  bool specialTakenAt0 = false;
  bool bonusSoundPlayed = false;
  std::array<BonusPoints, kStars> stars{};

 private:
  int StarBonus(int index);
  void RetireStar(int index);
  void ConfirmSlot(Slot slot, bool dishSlot);
  void ConfirmSpecial();

  SheetEvents& events;
  int selected = -1;
  std::array<bool, kSlots> locks{};
  std::array<int, kSlots> scored{};
  bool bonusSoundWaiting = false;
};

}  // namespace pelluna::Dice
