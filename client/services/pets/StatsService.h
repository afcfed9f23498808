#pragma once

#include <map>
#include <utility>

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/players/PlxPlayerStatsKinds.h"

namespace pelluna {

struct PlxChangePlayerStatNotifyRequest;

/// The statistics of one player and their pets: money and other counters, happiness, hunger, energy. The record that
/// stands for the player keeps it.
class StatsService : public ServiceCollectionManager<PlxPlayerStats>, public IHHEStats {
 public:
  using StatType = PlxPlayerStatsKinds::PlxValue;

  StatsService();

  /// Binds it to a player and begins to load their statistics, and one pet's if it is given.
  void Initialize(PlxOID playerId, PlxOID playerAvatarId) override;
  Promise<> AddStatsForParent(PlxOID playerAvatarId);
  void Cleanup() override {
    isCleanedUp = true;
    ServiceCollectionManager::Cleanup();
  }

  // The parent is the player or a pet. A statistic that is not known is an empty record.
  Ref<PlxPlayerStats> GetStat(PlxOID parentId, StatType statType) const override;
  Ref<PlxPlayerStats> GetStat(PlxOID parentId, PlxOID statsTypeId) const;
  HHE GetHHEStats(PlxOID playerAvatarId) const override;
  PlxPlayerAvatar::Mood GetPetMood(PlxOID playerAvatarId) const override;

 private:
  /// Loads the player's statistics, and tries again while the server refuses.
  Promise<> Initialize() override;
  Promise<> Load(List<PlxOID> parentIds);
  Promise<> OnChangeStat(Ref<PlxChangePlayerStatNotifyRequest> push);
  void Report(const Ref<PlxPlayerStats>& stat, int change, const String& context);

  // The same records, by parent and type.
  std::map<std::pair<PlxOID, PlxOID>, Ref<PlxPlayerStats>> statsCacheById;
  std::map<std::pair<PlxOID, StatType>, Ref<PlxPlayerStats>> statsCacheByValue;
  bool isCleanedUp = false;
};

}  // namespace pelluna
