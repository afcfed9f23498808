#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/model/pets/ConstrainedInt.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsKinds.h"

namespace pelluna {

struct PlxOIDIntPair;

/// The care state of one baby pet, which only the client simulates. Needs run from 0 to 10; a hunger of 10 is full.
class BabyState : public Counted, public IHHEStats {
 public:
  enum class ActivityType {
    None,
    MilkBottle,
    Mobile,
    StuffedToy,
    Coo,
    Rattle,
    Diapers,
    WashBaby,
    RubHead,
    Heartbeat,
    Tantrum,
    Overjoyed,
    BreakHistory
  };
  /// Gives a number from 0 to 99.
  using Dice = std::function<int()>;

  explicit BabyState(bool randomizeInitialState);
  BabyState(bool randomizeInitialState, Dice dice);

  // Each is raised whenever its flag is written, changed or not.
  Event<bool> OnPoop;
  Event<bool> OnSpit;
  Event<bool> OnSleep;
  Event<bool> OnInTantrum;
  Event<bool> OnOverjoyed;
  Event<bool> OnBurp;

  bool Pooped() const { return pooped; }
  bool Spat() const { return spat; }
  bool Sleeping() const { return sleeping; }
  bool InTantrum() const { return inTantrum; }
  bool Overjoyed() const { return overjoyed; }
  void SetPooped(bool value) { OnPoop.Raise(pooped = value); }
  void SetSpat(bool value) { OnSpit.Raise(spat = value); }
  void SetSleeping(bool value) { OnSleep.Raise(sleeping = value); }
  void SetInTantrum(bool value) { OnInTantrum.Raise(inTantrum = value); }
  void SetOverjoyed(bool value) { OnOverjoyed.Raise(overjoyed = value); }

  ConstrainedInt happiness{0, 10};
  ConstrainedInt hunger{0, 10};
  ConstrainedInt energy{0, 10};
  ConstrainedInt chanceToPoop{0, 100};
  ConstrainedInt chanceToSpit{0, 100};

  /// Applies one finished activity, or the crib's tick.
  void OnActivityCompleted(ActivityType activity);
  /// Whether the last `occurrences` activities were all this one.
  bool CheckHistory(ActivityType activity, int occurrences) const;

  void AwardHappiness(int points) { happiness += points; }
  /// Saves the needs and fills them, for the length of a stroller ride.
  void MakeAvatarHappy();
  void AwardHappinessToSavedState(int points) { saveHappiness += points; }
  void RestoreAvatarState();
  bool IsAvatarHappy() const { return happiness == 10 && hunger == 10 && energy == 10; }

  /// The state as the server is told of it.
  List<Ref<PlxOIDIntPair>> GetStats() const;
  std::string ToString() const;

  void Initialize(PlxOID, PlxOID petId) override { playerAvatarId = petId; }
  /// Empty for another pet.
  HHE GetHHEStats(PlxOID petId) const override;
  Ref<PlxPlayerStats> GetStat(PlxOID, PlxPlayerStatsKinds::PlxValue) const override { return New<PlxPlayerStats>(); }
  PlxPlayerAvatar::Mood GetPetMood(PlxOID petId = {}) const override;
  void Cleanup() override {}

 private:
  void SetNeeds(int newHappiness, int newHunger, int newEnergy);
  void ChangeNeeds(int happinessChange, int hungerChange, int energyChange);
  void ReportNeeds() const;
  /// Draws once. A chance of n wins n + 1 draws of the 100.
  bool Chance(int percent) { return dice() <= percent; }
  bool IsDrowsy() const { return energy <= 1 && happiness >= 6; }
  int Score() const { return 3 * happiness + 2 * hunger + energy; }

  void Apply(ActivityType activity);
  void Feed();
  void WatchMobile();
  void HugToy();
  void Coo();
  void ShakeRattle();
  void ChangeDiaper();
  void Wash();
  void RubHead();
  void Tick();
  void CheckPoop();
  void CheckSpitUp();

  Dice dice;
  PlxOID playerAvatarId;
  ConstrainedInt saveHappiness{0, 10};
  ConstrainedInt saveHunger{0, 10};
  ConstrainedInt saveEnergy{0, 10};
  bool pooped = false;
  bool spat = false;
  bool sleeping = false;
  bool inTantrum = false;
  bool overjoyed = false;
  std::vector<ActivityType> stateHistory;
};

}  // namespace pelluna
