/*
 * Runs the turns of the dice diner as a state machine that tells its listener what to show.
 * RollDice queues dice, Update releases them one at a time, Read takes the faces the view reports,
 * and once the roll has settled Tap moves dice to and from the tray. WaitAndRoll scores a slot
 * through the sheet and opens the next turn with a roll of its own. The queues hold indices into
 * the pool `dice`, and the sheet's dish counts are rebuilt from activeDie while a roll runs.
 */
#include "minigames/dice/model/Diner.h"

#include <algorithm>
#include <cstring>

#include "minigames/dice/model/Faces.h"

namespace pelluna::Dice {

void Diner::RollDice(bool firstTurnRoll, bool dieMoving) {
  if (ended) return;
  gameHasStarted = true;
  if (dieMoving || rollCount < 1) return;
  if (!firstTurnRoll && diceOnSide > 4) return;
  // A star is offered once per turn, on its opening roll; firstRoll covers the first turn, which
  // the button opens.
  if (firstTurnRoll || firstRoll) {
    const std::vector<int> open = sheet.GetPossiblePoints();
    firstRoll = false;
    if (!open.empty()) sheet.OfferStar(open[random.Range(0, static_cast<int>(open.size()))]);
  }
  --rollCount;
  events.RollsChanged(rollCount);
  // Frees the dice not kept before GetInactiveDie looks for them; with two kept, the loop below
  // throws three.
  ClearDice();
  events.RollAllowed(false);
  for (int n = 0; n < kDinerDice - diceOnSide; ++n) {
    events.PlaySound("roll_dice");
    rolling = true;
    const int index = GetInactiveDie();
    if (index < 0) continue;
    dice[index].rolling = true;
    dice[index].value = 0;
    rollQueue.push_back(index);
  }
}

int Diner::GetInactiveDie() {
  const auto free = std::find_if(dice.begin(), dice.end(), [](const DinerDie& d) { return !d.kept && !d.active; });
  if (free == dice.end()) return -1;
  free->active = true;
  const int index = static_cast<int>(free - dice.begin());
  activeDie.push_back(index);
  return index;
}

int Diner::GetDropSpot() const {
  const auto spot = std::find(spotsTaken.begin(), spotsTaken.end(), false);
  return spot == spotsTaken.end() ? -1 : static_cast<int>(spot - spotsTaken.begin());
}

void Diner::ClearDice() {
  // Walks a copy, because the loop erases from activeDie.
  for (const int index : std::vector<int>(activeDie)) {
    DinerDie& die = dice[index];
    if (die.kept) continue;
    die.active = false;
    events.Hide(index);
    std::erase(activeDie, index);
  }
  rollingDice.clear();
  rollQueue.clear();
}

void Diner::Update(float seconds) {
  if (!rolling) return;
  ChangeDiceCount();
  rollTime += seconds;
  if (!rollQueue.empty() && rollTime > rollSpeed) {
    const int die = rollQueue.front();
    rollQueue.erase(rollQueue.begin());
    rollingDice.push_back(die);
    rollTime = 0;
    events.Throw(die);
    return;
  }
  // IsRolling comes second because a queued die has not been thrown yet.
  if (!rollQueue.empty() || IsRolling()) return;
  rolling = false;
  ChangeDiceCount();
  if (rollCount > 0) events.RollAllowed(true);
  // Asked after settling, since unread dice count as Desserts and five of them would pass for a
  // special.
  if (sheet.CheckForSpecial()) {
    events.PlaySound("special");
    events.FiveOfAKind();
  }
}

bool Diner::IsRolling() {
  // The call that finds all dice at rest also empties rollingDice, so this is no plain query.
  if (static_cast<int>(rollingDice.size()) != kDinerDice - diceOnSide) return true;
  if (std::any_of(rollingDice.begin(), rollingDice.end(), [&](int die) { return dice[die].rolling; })) return true;
  rollingDice.clear();
  return false;
}

void Diner::Read(int die, int value, bool settled) {
  DinerDie& d = dice[die];
  if (d.kept || !d.active || !d.rolling) return;
  d.value = value;
  // A die at rest without a readable face stays rolling, which keeps the roll open.
  if (settled && value != 0) d.rolling = false;
}

void Diner::ChangeDiceCount() {
  sheet.coffee = sheet.burger = sheet.salad = sheet.spaghetti = sheet.dessert = 0;
  for (const int index : activeDie) {
    const char* dish = GetDinerTheme(dice[index].value);
    int& counter = !std::strcmp(dish, "Coffee")      ? sheet.coffee
                   : !std::strcmp(dish, "Burger")    ? sheet.burger
                   : !std::strcmp(dish, "Salad")     ? sheet.salad
                   : !std::strcmp(dish, "Spaghetti") ? sheet.spaghetti
                                                     : sheet.dessert;
    ++counter;
  }
}

void Diner::Tap(int die, bool dieMoving) {
  DinerDie& d = dice[die];
  if (ended || rolling || dieMoving || !d.active) return;
  if (d.kept) {
    // The tray place stays taken until PutBackDone, so no other die can be given it during the
    // flight.
    --diceOnSide;
    events.PutBack(die);
    return;
  }
  const int spot = GetDropSpot();
  if (spot < 0) return;
  ++diceOnSide;
  spotsTaken[spot] = true;
  d.spot = spot;
  d.kept = true;
  events.PlaySound("pick_die_to_keep");
  events.Keep(die, d.spot);
}

void Diner::PutBackDone(int die) {
  DinerDie& d = dice[die];
  if (d.spot >= 0) spotsTaken[d.spot] = false;
  d.spot = -1;
  d.kept = false;
}

void Diner::WaitAndRoll(Slot slot) {
  // A scored slot's button is no longer interactable.
  if (ended || sheet.IsLocked(slot)) return;
  sheet.Select(slot);
  // A roll must have settled before any slot, the last one included, scores the dice as they lie.
  if (rolling || !gameHasStarted || firstRoll) {
    sheet.TurnOffAllSelects();
    return;
  }
  // Asked before NextTurn locks this slot: ten locks now mean that this is the eleventh.
  if (sheet.GameIsOver()) {
    NextTurn(slot);
    EndGame();
    return;
  }
  NextTurn(slot);
  RollDice(true);
}

void Diner::NextTurn(Slot slot) {
  (void)slot;
  for (const int index : activeDie) {
    if (!dice[index].kept) continue;
    events.Unkeep(index);
    PutBackDone(index);
  }
  diceOnSide = 0;
  // Unused rolls carry over: with 1 left the bank becomes 4, and the opening roll leaves 3.
  rollCount += 3;
  // Must run before DisableCurrentBonuses, which would retire the star before the slot could win
  // it.
  sheet.ConfirmSlots();
  events.PointsChanged(sheet.GetFinalPoints());
  sheet.DisableCurrentBonuses();
}

void Diner::EndGame() {
  ended = true;
  events.RollAllowed(false);
  events.GameOver(false);
}

// Leaving while the last slot's end plays out still counts as leaving: the report has not gone yet, and the view
// refuses a quit once it has.
void Diner::Quit() {
  if (quitGame) return;
  quitGame = true;
  ended = true;
  events.RollAllowed(false);
  events.GameOver(true);
}

}  // namespace pelluna::Dice
