#pragma once

#include "core/object/Event.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerStatsKinds.h"

namespace pelluna {

class PlxPlayerStats;

/// A pet's happiness, hunger and energy.
struct HHE {
  PlxOID playerAvatarId;
  int happiness = 0;
  int hunger = 0;
  int energy = 0;
};

/// Where a pet's condition is read: the server's statistics for a grown pet, the client's own simulation for a baby.
class IHHEStats {
 public:
  virtual ~IHHEStats() = default;

  Event<HHE> OnHHEStatsUpdated;
  /// The statistic, its change, and the server's tag for the cause.
  Event<Ref<PlxPlayerStats>, int, String> OnStatsUpdate;

  virtual void Initialize(PlxOID playerId, PlxOID playerAvatarId) = 0;
  virtual HHE GetHHEStats(PlxOID playerAvatarId) const = 0;
  /// An empty record when there is no such statistic.
  virtual Ref<PlxPlayerStats> GetStat(PlxOID id, PlxPlayerStatsKinds::PlxValue statType) const = 0;
  virtual PlxPlayerAvatar::Mood GetPetMood(PlxOID playerAvatarId) const = 0;
  virtual void Cleanup() = 0;
};

}  // namespace pelluna
