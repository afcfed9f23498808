#include "sandbox/domains/players/Stats.h"

#include <algorithm>

#include "core/diagnostics/Failure.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/queries/stores/PlxGetCurrenciesSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/server/Timetable.h"

namespace pelluna::sandbox {
namespace {

struct Stats : PlxTransportObject {
  static constexpr const char* kName = "stats";
  List<Ref<PlxPlayerStats>> stats;

  void Fields(Wire& wire) override { wire(stats); }
};

/// Since when a statistic that runs down has been running down, so that it is worked out when read. Kept apart from
/// the statistics, so that a world saved before they ran down still loads; a statistic found without a time starts
/// running down when it is first read.
struct StatSince : PlxTransportObject {
  PlxOID stat;
  std::optional<DateTime> since;

  void Fields(Wire& wire) override { wire(stat, since); }
};

struct StatTimes : PlxTransportObject {
  static constexpr const char* kName = "statTimes";
  List<Ref<StatSince>> times;

  void Fields(Wire& wire) override { wire(times); }
};

constexpr int kFullMeter = 100;

/// Lowers the level by the whole points that have run out since its time, and keeps the part of a point that is left.
void RunDown(Sandbox& sandbox, PlxOID player, const StatType& type, PlxPlayerStats& stat) {
  if (type.hoursToEmpty <= 0) return;
  auto& times = sandbox.Saved().Of<StatTimes>(player).times;
  auto known = times.Find([&](const auto& each) { return each->stat == stat.oid; });
  const DateTime now = Clock::UtcNow();
  if (!known || !known->since) {
    if (!known) {
      known = New<StatSince>();
      known->stat = stat.oid;
      times.Add(known);
    }
    known->since = now;
    return;
  }
  const int64_t ticksPerPoint = type.hoursToEmpty * TimeSpan::kTicksPerHour / kFullMeter;
  // A clock set back leaves the level as it is and starts again from now.
  const int64_t elapsed = (now - *known->since).Ticks();
  const int64_t points = elapsed < 0 ? 0 : elapsed / ticksPerPoint;
  if (points >= stat.level || elapsed < 0) {
    stat.level = static_cast<int>(std::max<int64_t>(stat.level - points, 0));
    known->since = now;
    return;
  }
  stat.level -= static_cast<int>(points);
  known->since = known->since->AddTicks(points * ticksPerPoint);
}

/// When the next point of a signed-in player's pets' hunger or energy runs out. The player is told of it then, so that
/// the meters and the pet's mood run down while the child plays, and not only when the game reads them again.
struct RunningDown {
  Timetable next;
};

/// Puts the player down for the first point that runs out next among their pets' statistics, if any still runs down.
void AwaitRunDown(Sandbox& sandbox, PlxOID player) {
  const DateTime now = Clock::UtcNow();
  const auto& times = sandbox.Saved().Of<StatTimes>(player).times;
  std::optional<TimeSpan> soonest;
  for (const Ref<PlxPlayerStats>& stat : sandbox.Saved().Of<Stats>(player).stats) {
    const auto type = sandbox.GetCatalogue().Find(kStats, stat->statsTypeId);
    if (!stat->playerAvatarId || !type || type->hoursToEmpty <= 0 || stat->level <= 0) continue;
    const auto known = times.Find([&](const auto& each) { return each->stat == stat->oid; });
    if (!known || !known->since) continue;
    const TimeSpan perPoint = TimeSpan::FromTicks(type->hoursToEmpty * TimeSpan::kTicksPerHour / kFullMeter);
    const TimeSpan left = *known->since + perPoint - now;
    if (!soonest || left < *soonest) soonest = left;
  }
  auto& next = sandbox.Live<RunningDown>().next;
  if (!soonest) {
    next.erase(player);
    return;
  }
  next.insert_or_assign(player, Clock::Monotonic() + std::max(*soonest, TimeSpan::Zero()));
}

/// After a meter that runs down was changed, as by feeding a pet whose meters had all run out: a signed-in player is
/// told of its next point too.
void AwaitRunDownAfterChange(Sandbox& sandbox, PlxOID player, const StatType& type, PlxOID pet) {
  if (pet && type.hoursToEmpty > 0 && LoginOf(sandbox, player)) AwaitRunDown(sandbox, player);
}

void TellWhatRanDown(Sandbox& sandbox, PlxOID player) {
  for (const Ref<PlxPlayerStats>& stat : sandbox.Saved().Of<Stats>(player).stats) {
    const auto type = sandbox.GetCatalogue().Find(kStats, stat->statsTypeId);
    if (!stat->playerAvatarId || !type || type->hoursToEmpty <= 0) continue;
    const int before = stat->level;
    RunDown(sandbox, player, *type, *stat);
    if (stat->level != before)
      sandbox.Push(player, New<PlxChangePlayerStatNotify>(stat->playerAvatarId, stat->oid, stat->statsTypeId, player,
                                                          nullptr, nullptr, before, stat->level, String()));
  }
  AwaitRunDown(sandbox, player);
}

const OnTick kRunDownWhilePlaying([](Sandbox& sandbox) {
  for (const PlxOID player : TakeDue(sandbox.Live<RunningDown>().next)) {
    if (!LoginOf(sandbox, player)) continue;
    Guarded("pets' needs running down", [&] { sandbox.Transact([&] { TellWhatRanDown(sandbox, player); }); });
  }
});

Ref<PlxPlayerStats> StatOf(Sandbox& sandbox, PlxOID player, PlxOID type, PlxOID pet) {
  auto& stats = sandbox.Saved().Of<Stats>(player).stats;
  const auto known =
      stats.Find([&](const auto& stat) { return stat->statsTypeId == type && stat->playerAvatarId == pet; });
  if (known) {
    RunDown(sandbox, player, *sandbox.GetCatalogue().Find(kStats, type), *known);
    return known;
  }
  const auto stat = New<PlxPlayerStats>();
  stat->oid = sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_STATS);
  stat->playerAvatarId = pet;
  stat->statsTypeId = type;
  stat->level = sandbox.GetCatalogue().Find(kStats, type)->start;
  stats.Add(stat);
  RunDown(sandbox, player, *sandbox.GetCatalogue().Find(kStats, type), *stat);
  return stat;
}

const Handler<PlxGetStatsTypeSvc> kGetTypes([](Call& call, auto&, auto& answer) {
  answer.playerStatsTypes.AddRange(call.GetCatalogue().All(kStats));
});

const Handler<PlxGetCurrenciesSvc> kGetCurrencies([](Call& call, auto&, auto& answer) {
  answer.currencies = call.GetCatalogue().All(kCurrencies);
});

const Handler<PlxGetPlayerStatsSvc> kGetStats([](Call& call, auto& request, auto& answer) {
  const auto& pets = call.sandbox.Saved().Of<Pets>(request.playerID).pets;
  Require(!pets.IsEmpty() || request.playerID == call.player, PlxUserAC::PLAYER_INVALID);
  const auto isWanted = [&](PlxOID parent) {
    return request.parentIDs.IsEmpty() || request.parentIDs.Contains(parent);
  };
  answer.playerStats = List<Ref<PlxPlayerStats>>::Create();
  for (const Ref<StatType>& type : call.GetCatalogue().All(kStats)) {
    if (!type->isAvatar && isWanted(request.playerID))
      answer.playerStats.Add(StatOf(call.sandbox, request.playerID, type->oid, {}));
    for (const auto& pet : pets) {
      if (type->isAvatar && isWanted(pet->oid))
        answer.playerStats.Add(StatOf(call.sandbox, request.playerID, type->oid, pet->oid));
    }
  }
  if (request.playerID == call.player) AwaitRunDown(call.sandbox, call.player);
});

}  // namespace

const Section<StatType> kStats("stats", PlxZqObjectTypes::STATS_TYPE, [](const Entry& entry, StatType& type) {
  type.name = entry.Name();
  type.v = entry["value"].Enum<PlxPlayerStatsType::PlxValue>();
  type.isAvatar = entry["ofPets"].Bool();
  type.start = entry["start"].Int();
  type.hoursToEmpty = entry["hoursToEmpty"].Int();
  type.expression = entry["expression"].Text(entry.Name());
  if (type.hoursToEmpty < 0 || (type.hoursToEmpty && !type.isAvatar))
    throw FormatError("only a pet's statistic runs down, over a positive number of hours");
});

const Section<PlxCurrency> kCurrencies("currencies", PlxZqObjectTypes::CURRENCY,
                                       [](const Entry& entry, PlxCurrency& currency) {
                                         currency.statsTypeId = kStats.Id(entry["stat"]);
                                         currency.isDefault = entry["default"].Bool();
                                       });

namespace {

/// A pet whose care comes to full fills one of the player's pet care hearts, which the HUD counts.
void FillHeart(Sandbox& sandbox, PlxOID player, const StatType& type, PlxOID pet, int before, int after) {
  if (!pet || type.v != PlxPlayerStatsType::PlxValue::PETCARE || before >= kFullMeter || after < kFullMeter) return;
  const auto hearts = sandbox.GetCatalogue().All(kStats).Find(
      [](const Ref<StatType>& each) { return each->v == PlxPlayerStatsType::PlxValue::HEART && !each->isAvatar; });
  if (hearts) AddToStat(sandbox, player, hearts->oid, 1);
}

}  // namespace

int StatLevel(Sandbox& sandbox, PlxOID player, PlxOID type, PlxOID pet) {
  return StatOf(sandbox, player, type, pet)->level;
}

void AddToStat(Sandbox& sandbox, PlxOID player, PlxOID type, int64_t change, PlxOID pet, const String& context) {
  const Ref<PlxPlayerStats> stat = StatOf(sandbox, player, type, pet);
  const int before = stat->level;
  Require(before + change >= 0, PlxUserAC::INSUFFICIENT_FUNDS);
  const Ref<StatType> kind = sandbox.GetCatalogue().Find(kStats, type);
  // A pet's care is a meter.
  const int64_t most = kind->isAvatar ? kFullMeter : std::numeric_limits<int>::max();
  stat->level = static_cast<int>(std::min<int64_t>(before + change, most));
  sandbox.Push(player, New<PlxChangePlayerStatNotify>(pet ? pet : player, stat->oid, type, player, nullptr, nullptr,
                                                      before, stat->level, context));
  AwaitRunDownAfterChange(sandbox, player, *kind, pet);
  FillHeart(sandbox, player, *kind, pet, before, stat->level);
}

void ChangeCare(Sandbox& sandbox, PlxOID player, PlxOID type, int change, PlxOID pet) {
  const Ref<PlxPlayerStats> stat = StatOf(sandbox, player, type, pet);
  const int before = stat->level;
  stat->level = std::clamp(before + change, 0, kFullMeter);
  if (stat->level == before) return;
  sandbox.Push(player, New<PlxChangePlayerStatNotify>(pet ? pet : player, stat->oid, type, player, nullptr, nullptr,
                                                      before, stat->level, String()));
  const Ref<StatType> kind = sandbox.GetCatalogue().Find(kStats, type);
  AwaitRunDownAfterChange(sandbox, player, *kind, pet);
  FillHeart(sandbox, player, *kind, pet, before, stat->level);
}

}  // namespace pelluna::sandbox
