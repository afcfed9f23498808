#include "client/services/players/OtherPlayerServices.h"

#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerInventoryByItemCategorySvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

using Profile = OtherPlayerServices::Profile;

Promise<> OtherPlayerServices::Initialize() {
  Listen<PlxChangePlayerNotify>(&OtherPlayerServices::ChangePlayerAvatarNotify);
  co_return;
}

void OtherPlayerServices::Cleanup() {
  for (const Profile& profile : managedCollection) profile->Cleanup();
  ServiceCollectionManager::Cleanup();
}

Promise<Profile> OtherPlayerServices::Fetch(PlxOID playerId) {
  const Profile profile = (co_await Call<PlxGetOtherPlayerDetailsSvc>(playerId))->otherPlayerDetails;
  if (!profile) throw Rejected("No such player");
  co_await Templates()->Resolve(profile->playerAvatars);
  if (!profile->clothing.IsEmpty()) co_await Templates()->Resolve(profile->clothing);
  co_await Templates()->Resolve(Ref<IPlayer>(profile));
  profile->Initialize();
  co_return profile;
}

Promise<Profile> OtherPlayerServices::TryGetDataObjectImpl(PlxOID playerId) {
  const Profile profile = co_await Fetch(playerId);
  AddDataObject(profile);
  co_return profile;
}

Promise<List<Ref<PlxPlayerItem>>> OtherPlayerServices::GetContainerItems(PlxOID playerId) {
  Log::Info("GetContainerItems");
  const auto answer = co_await Call<PlxGetPlayerInventoryByItemCategorySvc>(playerId);
  co_return co_await Templates()->Resolve(answer->playerItems);
}

void OtherPlayerServices::ChangePlayerAvatarNotify(Ref<PlxChangePlayerNotify::PlxRequest> push) {
  // The owner of the home that is being visited is followed by its properties.
  const auto home = GetSession()->CurrentHome();
  if (IsSignedInPlayer(push->pid) || (home && home->playerID == push->pid)) return;
  const Profile profile = GetDataObject(push->pid);
  if (!profile) return;

  const auto current = profile->GetCurrentPlayerAvatar();
  if (push->currentPlayerAvatarID && (!current || current->oid != push->currentPlayerAvatarID)) {
    ChangeCurrentPet(profile, push->currentPlayerAvatarID);
  } else {
    profile->SetAcceptVisitors(push->acceptVisitors);
    profile->SetTradingAllowed(push->tradingAllowed);
  }
  profile->sessionVersion = push->sessionVersion;
}

Promise<> OtherPlayerServices::ChangeCurrentPet(Profile profile, PlxOID petId) {
  const auto oldPet = profile->GetCurrentPlayerAvatar();
  profile->currentPlayerAvatarID = petId;
  const bool isKnown = profile->GetPlayerAvatar(petId) != nullptr;
  if (!isKnown) profile->Copy(co_await Fetch(profile->oid));
  profile->OnChangeCurrentAvatar(oldPet, profile->GetCurrentPlayerAvatar());
  if (!isKnown && oldPet) oldPet->Cleanup();
}

}  // namespace pelluna
