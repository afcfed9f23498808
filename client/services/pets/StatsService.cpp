#include "client/services/pets/StatsService.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "client/session/TemplateCacheService.h"
#include "core/async/Promise.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 50, "StatsService",
                               [](SessionContext&, const Ref<PlxPlayer>& player) {
                                 player->GetStatsService()->SetCollectionId(player->oid);
                               });

namespace {

/// The player's own statistics show on every screen, so a refused load of them is tried again, after waits that double.
constexpr int kPlayerLoadAttempts = 7;
constexpr float kFirstRetrySeconds = 2;

template <class Cache>
Ref<PlxPlayerStats> FindOrEmpty(const Cache& cache, const typename Cache::key_type& key) {
  const auto found = cache.find(key);
  return found == cache.end() ? New<PlxPlayerStats>() : found->second;
}

}  // namespace

StatsService::StatsService() { Listen<PlxChangePlayerStatNotify>(&StatsService::OnChangeStat); }

void StatsService::Initialize(PlxOID playerId, PlxOID playerAvatarId) {
  collectionId = playerId;
  Load(playerAvatarId ? List<PlxOID>{playerId, playerAvatarId} : nullptr);
}

Promise<> StatsService::Initialize() {
  float wait = kFirstRetrySeconds;
  for (int attempt = 1;; ++attempt, wait *= 2) {
    const Promise<> load = Load(nullptr);
    if (co_await load.Succeeds()) co_return;
    if (attempt == kPlayerLoadAttempts) co_await load;  // passes the refusal on
    co_await Delay(wait);
    if (isCleanedUp) co_await load;
  }
}

Promise<> StatsService::AddStatsForParent(PlxOID playerAvatarId) {
  return Load(playerAvatarId ? List<PlxOID>{playerAvatarId} : nullptr);
}

Promise<> StatsService::Load(List<PlxOID> parentIds) {
  const auto answer = co_await Call<PlxGetPlayerStatsSvc>(collectionId, parentIds);
  for (const auto& stat : co_await Templates()->Resolve(answer->playerStats)) {
    const PlxOID parentId = stat->playerAvatarId ? stat->playerAvatarId : collectionId;
    const auto held = statsCacheById.try_emplace({parentId, stat->statsTypeId}, stat).first->second;
    if (stat->statsType) statsCacheByValue.try_emplace({parentId, stat->statsType->v}, held);
    OnStatsUpdate.Raise(held, stat->level, {});
  }
}

Promise<> StatsService::OnChangeStat(Ref<PlxChangePlayerStatNotify::PlxRequest> push) {
  if (push->pid != collectionId) co_return;
  const std::pair key(push->parentInstanceID, push->templateID);
  if (const auto found = statsCacheById.find(key); found != statsCacheById.end()) {
    const auto held = found->second;
    Report(held, push->newLevel - std::exchange(held->level, push->newLevel), push->contextTag);
    co_return;
  }

  const auto stat = New<PlxPlayerStats>();
  stat->oid = push->instanceID;
  stat->playerAvatarId = push->parentInstanceID;
  stat->statsTypeId = push->templateID;
  stat->level = push->newLevel;
  co_await Templates()->Resolve(Records{stat});

  const int oldLevel = FindOrEmpty(statsCacheById, key)->level;
  statsCacheById[key] = stat;
  if (stat->statsType) statsCacheByValue[{key.first, stat->statsType->v}] = stat;
  Report(stat, push->newLevel - oldLevel, push->contextTag);
}

void StatsService::Report(const Ref<PlxPlayerStats>& stat, int change, const String& context) {
  OnStatsUpdate.Raise(stat, change, context);
  if (!stat->statsType) return;
  const StatType statType = stat->statsType->v;
  if ((statType == StatType::HAPPINESS && stat->playerAvatarId) || statType == StatType::ENERGY ||
      statType == StatType::HUNGER) {
    OnHHEStatsUpdated.Raise(GetHHEStats(stat->playerAvatarId));
  }
}

Ref<PlxPlayerStats> StatsService::GetStat(PlxOID parentId, StatType statType) const {
  return FindOrEmpty(statsCacheByValue, {parentId, statType});
}

Ref<PlxPlayerStats> StatsService::GetStat(PlxOID parentId, PlxOID statsTypeId) const {
  return FindOrEmpty(statsCacheById, {parentId, statsTypeId});
}

HHE StatsService::GetHHEStats(PlxOID playerAvatarId) const {
  const auto level = [&](StatType statType) { return GetStat(playerAvatarId, statType)->level; };
  return {playerAvatarId, level(StatType::HAPPINESS), level(StatType::HUNGER), level(StatType::ENERGY)};
}

PlxPlayerAvatar::Mood StatsService::GetPetMood(PlxOID playerAvatarId) const {
  using Mood = PlxPlayerAvatar::Mood;
  const HHE needs = GetHHEStats(playerAvatarId);
  if (needs.energy < 11) return Mood::Tired;
  if (needs.happiness <= 20) return needs.hunger <= 20 && needs.energy <= 20 ? Mood::Grumpy : Mood::Sad;
  return needs.happiness >= 71 && needs.hunger >= 31 && needs.energy >= 31 ? Mood::Happy : Mood::Neutral;
}

}  // namespace pelluna
