#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"

namespace pelluna::sandbox {
namespace {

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
});

}  // namespace
}  // namespace pelluna::sandbox
