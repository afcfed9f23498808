/*
 * Shows a pet inside the interface and passes each statistics update on through its own
 * OnStatsUpdate event. Start sets the id and subscribes, then begins the build without waiting for
 * it.
 */
#include "world/characters/avatars/FriendsAvatarController.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "protocol/model/pets/IHHEStats.h"

namespace pelluna {

PELLUNA_COMPONENT(FriendsAvatarController);

void FriendsAvatarController::Start() {
  SetId(PlayerAvatar->oid);
  BaseAvatarController::Start();
  // StatsService is used untested, so it must be set by the time the base Start returns.
  StatsService->OnStatsUpdate.Add(this, &FriendsAvatarController::StatsService_OnStatsUpdate);
  CreateAvatar();
}

void FriendsAvatarController::CreateAvatar() { BuildAvatar(); }

Promise<> FriendsAvatarController::BuildAvatar() {
  if (!co_await InstantiateAvatar(PlayerAvatar->state, true)) co_return;
  co_await ShowInInterface();
  if (controller) controller->SetMood(PlxPlayerAvatar::Mood::Neutral);
}

void FriendsAvatarController::StatsService_OnStatsUpdate(Ref<PlxPlayerStats> stat, int change, String cause) {
  OnStatsUpdate.Raise(stat, change, cause);
}

}  // namespace pelluna
