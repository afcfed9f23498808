/*
 * Simulates a baby pet's needs. Activities, heartbeat ticks included, enter through
 * OnActivityCompleted, which records them, lets sleep, a tantrum or a run of coos absorb them, and
 * otherwise applies the matching rule. The rules change needs that clamp themselves to their
 * bounds, and set flags that raise their events at once. The resulting score may then bring on joy
 * or a tantrum before listeners get the new needs. Random choices all draw from the one Dice, so
 * with an injected one the order of draws decides the outcome.
 */
#include "protocol/model/pets/BabyState.h"

#include <algorithm>

#include "core/math/Random.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {
namespace {

struct StartingNeeds {
  int highestDraw;
  int happiness, hunger, energy;
};
// Rows must ascend by highestDraw, which is inclusive. A draw of 50 passes 15 and 45 and stops at
// 70, giving 7, 6 and 1.
constexpr StartingNeeds kStartingNeeds[] = {{15, 8, 8, 7}, {45, 8, 6, 5}, {70, 7, 6, 1}, {90, 1, 3, 5}, {100, 3, 5, 4}};

constexpr PlxOID kEnergyEvent(4, PlxZqObjectTypes::RULE_EVENT, 0, 9604083);
constexpr PlxOID kHungerEvent(4, PlxZqObjectTypes::RULE_EVENT, 0, 9604082);
constexpr PlxOID kHappinessEvent(4, PlxZqObjectTypes::RULE_EVENT, 0, 9604081);
constexpr PlxOID kDiaperItem(4, PlxZqObjectTypes::ITEM, 0, 9616141);
constexpr PlxOID kWashingItem(4, PlxZqObjectTypes::ITEM, 0, 9616288);

// Compared with Score(), which runs from 0 to 60: needs of 9, 8 and 8 give 27 + 16 + 8 = 51.
constexpr int kOverjoyedScore = 51;
constexpr int kTantrumScore = 9;
/// The baby tires of an activity that comes this often in a row.
constexpr int kTooOften = 3;

}  // namespace

BabyState::BabyState(bool randomizeInitialState)
    : BabyState(randomizeInitialState, [] { return Random::Shared().Range(0, 100); }) {}

BabyState::BabyState(bool randomizeInitialState, Dice dice) : dice(std::move(dice)) {
  SetNeeds(7, 7, 7);
  if (!randomizeInitialState) return;
  // The parameter hides the member and has been moved from, so the draw must go through
  // this->dice.
  const int draw = this->dice();
  for (const StartingNeeds& start : kStartingNeeds) {
    if (draw > start.highestDraw) continue;
    SetNeeds(start.happiness, start.hunger, start.energy);
    break;
  }
}

void BabyState::SetNeeds(int newHappiness, int newHunger, int newEnergy) {
  happiness.SetValue(newHappiness);
  hunger.SetValue(newHunger);
  energy.SetValue(newEnergy);
}

void BabyState::ChangeNeeds(int happinessChange, int hungerChange, int energyChange) {
  // Each sum is clamped on its own and the excess is lost: happiness 9 with +3 becomes 10.
  SetNeeds(happiness + happinessChange, hunger + hungerChange, energy + energyChange);
}

void BabyState::ReportNeeds() const { OnHHEStatsUpdated.Raise(GetHHEStats(playerAvatarId)); }

// Pair each call with RestoreAvatarState; a second call in between would save the filled needs
// over the real ones.
void BabyState::MakeAvatarHappy() {
  saveHappiness = happiness;
  saveHunger = hunger;
  saveEnergy = energy;
  SetNeeds(10, 10, 10);
  ReportNeeds();
}

void BabyState::RestoreAvatarState() {
  SetNeeds(saveHappiness, saveHunger, saveEnergy);
  ReportNeeds();
}

HHE BabyState::GetHHEStats(PlxOID petId) const {
  if (petId != playerAvatarId) return {};
  return {.playerAvatarId = petId, .happiness = happiness, .hunger = hunger, .energy = energy};
}

// The id is ignored, as there is one baby. The tests depend on their order: needs of 7, 7, 7 miss
// the first two and match the third, giving HappyNeutral.
PlxPlayerAvatar::Mood BabyState::GetPetMood(PlxOID) const {
  using Mood = PlxPlayerAvatar::Mood;
  const bool awake = energy >= 4;
  if (happiness >= 8 && hunger >= 4) return awake ? Mood::Happy : Mood::HappyTired;
  if (happiness >= 4 && hunger >= 4 && energy >= 8) return Mood::Neutral;
  if (happiness >= 4 && hunger >= 7) return awake ? Mood::HappyNeutral : Mood::Tired;
  if ((happiness >= 1 && happiness <= 3) || hunger <= 3) return awake ? Mood::Grumpy : Mood::GrumpyTired;
  return awake ? Mood::Sad : Mood::None;
}

List<Ref<PlxOIDIntPair>> BabyState::GetStats() const {
  const auto pair = [](PlxOID id, int value) { return New<PlxOIDIntPair>(id, value); };
  // The two items report -1 while the baby needs them and 0 otherwise.
  return {pair(kEnergyEvent, energy), pair(kHungerEvent, hunger), pair(kHappinessEvent, happiness),
          pair(kDiaperItem, pooped ? -1 : 0), pair(kWashingItem, spat ? -1 : 0)};
}

std::string BabyState::ToString() const {
  return fmt::format("\n happy = {}\n hungry  = {}\n energy = {}", happiness.Value(), hunger.Value(), energy.Value());
}

bool BabyState::CheckHistory(ActivityType activity, int occurrences) const {
  // Must come first: it keeps the iterator below from stepping before the start of the history.
  if (std::ssize(stateHistory) < occurrences) return false;
  return std::all_of(stateHistory.end() - std::max(occurrences, 0), stateHistory.end(),
                     [&](ActivityType past) { return past == activity; });
}

void BabyState::OnActivityCompleted(ActivityType activity) {
  // Recorded before any early return, so activities during sleep or a tantrum still count towards
  // a run, and a heartbeat between two coos breaks one.
  stateHistory.push_back(activity);
  // No rule here wakes the baby; a caller does that with SetSleeping(false).
  if (sleeping) return;
  if (inTantrum) {
    const bool staysAwake = Chance(50);
    SetInTantrum(false);
    if (!staysAwake) SetSleeping(true);
    return;
  }
  // The current coo is already in the history, so the third in a row is the first one ignored.
  if (CheckHistory(ActivityType::Coo, kTooOften)) return;

  Apply(activity);
  if (Score() >= kOverjoyedScore && !overjoyed && Chance(15)) SetOverjoyed(true);
  if (Score() <= kTantrumScore && Chance(10)) SetInTantrum(true);
  ReportNeeds();
}

void BabyState::Apply(ActivityType activity) {
  switch (activity) {
    case ActivityType::MilkBottle: return Feed();
    case ActivityType::Mobile: return WatchMobile();
    case ActivityType::StuffedToy: return HugToy();
    case ActivityType::Coo: return Coo();
    case ActivityType::Rattle: return ShakeRattle();
    case ActivityType::Diapers: return ChangeDiaper();
    case ActivityType::WashBaby: return Wash();
    case ActivityType::RubHead: return RubHead();
    case ActivityType::Heartbeat: return Tick();
    default: return;
  }
}

// In the rules below, ChangeNeeds takes happiness, hunger and energy, in that order.

void BabyState::Feed() {
  if (hunger <= 3) {
    ChangeNeeds(+2, +2, +1);
    chanceToSpit += 5;
  } else if (hunger <= 7) {
    ChangeNeeds(+1, +2, 0);
    chanceToSpit += 7;
  } else if (hunger <= 9) {
    ChangeNeeds(0, +2, -1);
    chanceToSpit += 10;
    // Drowsiness is judged on the needs after the feed, not before it.
    if (IsDrowsy() && Chance(10)) SetSleeping(true);
  } else {
    happiness -= 2;
    chanceToSpit += 20;
  }

  // A burp, 21 draws in 100, spares the baby the spit-up check, but the chance built up by feeding
  // stays.
  if (Chance(20)) {
    OnBurp.Raise(true);
  } else {
    CheckSpitUp();
  }
}

void BabyState::WatchMobile() {
  if (energy <= 3 || energy >= 9) {
    happiness += 2;
  } else if (energy <= 5) {
    ChangeNeeds(+1, 0, -1);
  }
  if (IsDrowsy()) SetSleeping(true);
}

void BabyState::HugToy() {
  if (happiness <= 3) {
    ChangeNeeds(Chance(40) ? -1 : +2, 0, +1);
  } else if (happiness <= 7) {
    ChangeNeeds(+1, 0, +1);
  } else if (energy <= 5) {
    energy -= 1;
  } else {
    ChangeNeeds(0, -1, -2);
  }
}

void BabyState::Coo() {
  if (happiness <= 3) {
    // One draw serves both limits: 0 to 30 adds 2, 31 to 80 adds 1, and the rest add nothing.
    const int draw = dice();
    if (draw <= 80) happiness += draw <= 30 ? 2 : 1;
  } else if (happiness <= 7 || (happiness <= 9 && Chance(30))) {
    happiness += 1;
  }
  if (IsDrowsy()) SetSleeping(true);
}

void BabyState::ShakeRattle() {
  if (energy <= 3) {
    ChangeNeeds(-1, 0, +1);
  } else if (energy <= 7) {
    happiness += 1;
  } else {
    ChangeNeeds(+2, -1, -1);
  }
  // Counts the current shake, so from the third in a row the middle energy band gains nothing.
  if (CheckHistory(ActivityType::Rattle, kTooOften)) happiness -= 1;
}

void BabyState::ChangeDiaper() {
  if (!pooped) return;
  happiness += 3;
  SetPooped(false);
}

void BabyState::Wash() {
  if (!spat) return;
  happiness += 2;
  SetSpat(false);
}

void BabyState::RubHead() {
  if (energy <= 3) {
    ChangeNeeds(-1, 0, +1);
  } else if (energy <= 7) {
    ChangeNeeds(Chance(60) ? +1 : -1, -1, -1);
  } else {
    ChangeNeeds(+3, -1, -1);
  }

  // Reads happiness as the step above left it: 3 raised to 6 falls in the second band.
  if (happiness <= 3) {
    if (Chance(30)) happiness += 1;
  } else if (happiness <= 7) {
    if (Chance(60)) happiness += 2;
  }
  if (CheckHistory(ActivityType::RubHead, kTooOften)) happiness -= 2;
}

void BabyState::Tick() {
  hunger -= 1;
  if (hunger <= 3) happiness -= 1;
  // Uses the hunger already lowered above: 7 left adds 57, so two well-fed ticks can reach the cap
  // of 100.
  if (hunger >= 6) chanceToPoop += hunger + 50;
  if (pooped) {
    happiness -= 1;
  } else {
    CheckPoop();
  }
}

void BabyState::CheckPoop() {
  // Chance comes last, so a soiled baby uses up no draw.
  if (pooped || spat || !Chance(chanceToPoop)) return;
  chanceToPoop.SetValue(0);
  SetPooped(true);
}

void BabyState::CheckSpitUp() {
  // Unlike the other chances, 0 means never.
  if (pooped || spat || dice() >= chanceToSpit) return;
  chanceToSpit.SetValue(0);
  SetSpat(true);
}

}  // namespace pelluna
