#include "sandbox/domains/pets/Daycare.h"

#include <map>

#include "core/diagnostics/Failure.h"
#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"

namespace pelluna::sandbox {
namespace {

/// When the next of each player's pets comes back from daycare.
struct StaysEnding {
  std::map<PlxOID, DateTime> next;
};

/// A pet may go once a day. The first stay of the day among the player's pets is free, any other costs. A tester's
/// pet stays minutes rather than hours and may go once an hour, which is how the client reckons it for a tester too.
const Handler<PlxSendAvatarToDaycareSvc> kSendToDaycare([](Call& call, auto& request, auto& answer) {
  Pets& pets = call.My<Pets>();
  const Ref<PlxPlayerAvatar> pet = pets.Pet(request.playerAvatarID);
  const DateTime now = Clock::UtcNow();
  const bool tester = AccountOf(call.sandbox, call.player).tester;
  // A stay that has run out is over, whether or not the client has asked for its pets since.
  const bool away = pet->InDaycare() && (!pet->daycareEndDate || *pet->daycareEndDate > now);
  Require(!away && !pet->HasBeenInDaycare(now, tester), PlxUserAC::PLAYER_AVATAR_INVALID);
  if (pets.pets.Any([&](const auto& each) { return each->HasBeenInDaycare(now, tester); })) {
    const auto coins = call.GetCatalogue().Named(kCurrencies, "Coins");
    AddToStat(call.sandbox, call.player, coins->statsTypeId, -RootConst::daycareCost);
  }
  pet->daycareType = 1;
  pet->daycareEndDate = now.AddMinutes(tester ? RootConst::minutesInDaycareQaAccount : RootConst::minutesInDaycare);
  answer.playerAvatar = pet;
  EndStaysOver(call.sandbox, call.player);
});

// A pet back from daycare is told to its owner's client when the stay ends, while the owner is signed in; one that
// comes back meanwhile is found back when the client reads its pets after signing in.
const OnTick kBackFromDaycare([](Sandbox& sandbox) {
  auto& next = sandbox.Live<StaysEnding>().next;
  const DateTime now = Clock::UtcNow();
  std::vector<PlxOID> due;
  for (const auto& [player, end] : next) {
    if (end <= now) due.push_back(player);
  }
  for (const PlxOID player : due) {
    next.erase(player);
    if (!LoginOf(sandbox, player)) continue;
    Guarded("a pet coming back from daycare", [&] { sandbox.Transact([&] { EndStaysOver(sandbox, player); }); });
  }
});

}  // namespace

void EndStaysOver(Sandbox& sandbox, PlxOID player) {
  const DateTime now = Clock::UtcNow();
  std::optional<DateTime> next;
  for (const auto& pet : sandbox.Saved().Of<Pets>(player).pets) {
    if (!pet->InDaycare() || !pet->daycareEndDate) continue;
    if (*pet->daycareEndDate > now) {
      if (!next || *pet->daycareEndDate < *next) next = *pet->daycareEndDate;
      continue;
    }
    pet->daycareType = 0;
    if (!LoginOf(sandbox, player)) continue;
    Map<String, String> state;
    state["DaycareType"] = "0";
    // Without it, the client takes the pet to have left the property.
    state["NewBuildingID"] = std::to_string(pet->buildingID.ToLong());
    const auto push = New<PlxChangeObjectNotify>(pet->parentID, pet->oid, pet->avatarID, player, nullptr,
                                                 pet->buildingID, 0, nullptr, nullptr, state);
    sandbox.Push(player, push);
    PushToOnlookers(sandbox, player, push);
  }
  auto& ending = sandbox.Live<StaysEnding>().next;
  if (next) {
    ending.insert_or_assign(player, *next);
  } else {
    ending.erase(player);
  }
}

}  // namespace pelluna::sandbox
