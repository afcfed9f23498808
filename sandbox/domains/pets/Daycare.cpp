#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"

namespace pelluna::sandbox {
namespace {

/// A pet may go once a day. The first stay of the day among the player's pets is free, any other costs.
const Handler<PlxSendAvatarToDaycareSvc> kSendToDaycare([](Call& call, auto& request, auto& answer) {
  Pets& pets = call.My<Pets>();
  const Ref<PlxPlayerAvatar> pet = pets.Pet(request.playerAvatarID);
  const DateTime now = Clock::UtcNow();
  Require(!pet->InDaycare() && !pet->HasBeenInDaycare(now, false), PlxUserAC::PLAYER_AVATAR_INVALID);
  if (pets.pets.Any([&](const auto& each) { return each->HasBeenInDaycare(now, false); })) {
    const auto coins = call.GetCatalogue().Named(kCurrencies, "Coins");
    AddToStat(call.sandbox, call.player, coins->statsTypeId, -RootConst::daycareCost);
  }
  pet->daycareType = 1;
  pet->daycareEndDate = now.AddMinutes(RootConst::minutesInDaycare);
  answer.playerAvatar = pet;
});

}  // namespace
}  // namespace pelluna::sandbox
