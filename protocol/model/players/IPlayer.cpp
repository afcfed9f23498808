/*
 * Gives players a default showcase lookup and a flag setter that stores first, then raises, so
 * listeners read the new value.
 */
#include "protocol/model/players/IPlayer.h"

#include <utility>

#include "protocol/model/collections/RecordServices.h"

namespace pelluna {

Promise<Ref<PlxAvatarShowcase>> IPlayer::GetPlayerAvatarShowcase(PlxOID playerAvatarId) {
  return RecordServices::Get().GetShowcase(playerAvatarId);
}

void IPlayer::ChangeFlag(bool& flag, bool value, const Event<bool>& changed) {
  if (std::exchange(flag, value) != value) changed.Raise(value);
}

}  // namespace pelluna
