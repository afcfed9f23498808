#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "minigames/dice/model/PointManager.h"

namespace pelluna::Dice {

constexpr int kDinerDice = 5;

/// What the diner's table shows; every call does nothing by default.
class DinerEvents : public SheetEvents {
 public:
  virtual void RollsChanged(int rollCount) { (void)rollCount; }
  /// The roll button may be pressed, and the hint to keep dice shows.
  virtual void RollAllowed(bool allowed) { (void)allowed; }
  /// A die of the pool goes back hidden to the pool.
  virtual void Hide(int die) { (void)die; }
  /// A die is thrown from the spawn point, with its spin.
  virtual void Throw(int die) { (void)die; }
  /// Keep moves: a die flies to its tray place, or back to where it lay.
  virtual void Keep(int die, int spot) { (void)die, (void)spot; }
  virtual void PutBack(int die) { (void)die; }
  /// The kept dice are back at once where they lay, for the next turn.
  virtual void Unkeep(int die) { (void)die; }
  virtual void FiveOfAKind() {}
  virtual void PointsChanged(int points) { (void)points; }
  /// The last slot is scored: the total pulses, then the report goes.
  virtual void GameOver(bool quit) { (void)quit; }
};

/// One die of the pool.
struct DinerDie {
  /// The face up, 0 while none is read.
  int value = 0;
  bool active = false;
  bool kept = false;
  /// Thrown and not yet at rest on a read face.
  bool rolling = false;
  int spot = -1;
};

/// The turns of the dice diner: rolls from a bank, keeping dice on the tray, scoring a slot per turn, and the end
/// after the eleventh lock. The dice themselves tumble in the view, which tells each die's face as it reads it.
class Diner {
 public:
  explicit Diner(DinerEvents& events, int64_t seed) : events(events), sheet(events), random(seed) {}

  void Start() { events.RollAllowed(true); }
  /// The roll button, or the roll that opens a turn. `dieMoving`: a die is flying to or from the tray.
  void RollDice(bool firstTurnRoll, bool dieMoving = false);
  /// Releases queued dice `rollSpeed` apart and notices when the roll has settled.
  void Update(float seconds);
  /// The view's reading of a thrown die: its face and whether it rests, frozen, on it.
  void Read(int die, int value, bool settled);
  /// A tap on a die; ignored during a roll and while the die moves.
  void Tap(int die, bool dieMoving = false);
  /// The keep or return move of a die has ended.
  void PutBackDone(int die);
  /// A slot button: it selects its slot, then ends the turn.
  void WaitAndRoll(Slot slot);
  void Quit();

  bool IsRolling();
  int Points() { return sheet.GetFinalPoints(); }
  int Exit() const { return quitGame ? 2 : 1; }
  bool Ended() const { return ended; }
  /// The dice thrown this turn and those kept, in the order they were taken.
  const std::vector<int>& ActiveDice() const { return activeDie; }

  DinerEvents& events;
  PointManager sheet;
  Random random;
  std::array<DinerDie, kDinerDice> dice{};
  std::array<bool, kDinerDice> spotsTaken{};
  float rollSpeed = 0.15f;
  int rollCount = 3;
  int diceOnSide = 0;
  bool rolling = false;
  bool firstRoll = true;
  bool gameHasStarted = false;
  bool quitGame = false;

 private:
  void ChangeDiceCount();
  void ClearDice();
  /// The first die of the pool that is neither kept nor in play, now in play; -1 when there is none.
  int GetInactiveDie();
  /// The first place of the tray that is free, or -1.
  int GetDropSpot() const;
  void NextTurn(Slot slot);
  void EndGame();

  std::vector<int> activeDie;
  std::vector<int> rollQueue;
  std::vector<int> rollingDice;
  float rollTime = 0;
  bool ended = false;
};

}  // namespace pelluna::Dice
