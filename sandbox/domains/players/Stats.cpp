#include "sandbox/domains/players/Stats.h"

#include "protocol/codec/Wire.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/queries/stores/PlxGetCurrenciesSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "sandbox/domains/players/Pets.h"

namespace pelluna::sandbox {
namespace {

struct Stats : PlxTransportObject {
  static constexpr const char* kName = "stats";
  List<Ref<PlxPlayerStats>> stats;

  void Fields(Wire& wire) override { wire(stats); }
};

Ref<PlxPlayerStats> StatOf(Sandbox& sandbox, PlxOID player, PlxOID type, PlxOID pet) {
  auto& stats = sandbox.Saved().Of<Stats>(player).stats;
  const auto known =
      stats.Find([&](const auto& stat) { return stat->statsTypeId == type && stat->playerAvatarId == pet; });
  if (known) return known;
  const auto stat = New<PlxPlayerStats>();
  stat->oid = sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_STATS);
  stat->playerAvatarId = pet;
  stat->statsTypeId = type;
  stat->level = sandbox.GetCatalogue().Find(kStats, type)->start;
  stats.Add(stat);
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
});

}  // namespace

const Section<StatType> kStats("stats", PlxZqObjectTypes::STATS_TYPE, [](const Entry& entry, StatType& type) {
  type.name = entry.Name();
  type.v = entry["value"].Enum<PlxPlayerStatsType::PlxValue>();
  type.isAvatar = entry["ofPets"].Bool();
  type.start = entry["start"].Int();
});

const Section<PlxCurrency> kCurrencies("currencies", PlxZqObjectTypes::CURRENCY,
                                       [](const Entry& entry, PlxCurrency& currency) {
                                         currency.statsTypeId = kStats.Id(entry["stat"]);
                                         currency.isDefault = entry["default"].Bool();
                                       });

int StatLevel(Sandbox& sandbox, PlxOID player, PlxOID type, PlxOID pet) {
  return StatOf(sandbox, player, type, pet)->level;
}

void AddToStat(Sandbox& sandbox, PlxOID player, PlxOID type, int64_t change, PlxOID pet, const String& context) {
  const Ref<PlxPlayerStats> stat = StatOf(sandbox, player, type, pet);
  const int before = stat->level;
  Require(before + change >= 0, PlxUserAC::INSUFFICIENT_FUNDS);
  stat->level = static_cast<int>(std::min<int64_t>(before + change, std::numeric_limits<int>::max()));
  sandbox.Push(player, New<PlxChangePlayerStatNotify>(pet ? pet : player, stat->oid, type, player, nullptr, nullptr,
                                                      before, stat->level, context));
}

}  // namespace pelluna::sandbox
