#include "client/services/pets/PlayerAvatarClothes.h"

#include "client/services/collection/PushState.h"
#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/pets/PlxUndressAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/CorvantaConversion.h"

namespace pelluna {

void PlayerAvatarClothes::OnBound(const Records&) {
  Listen<PlxChangeObjectNotify>(&PlayerAvatarClothes::ChangeObjectNotify);
  Listen<PlxChangeObjectParentNotify>(&PlayerAvatarClothes::ChangeObjectParentNotify);
}

Promise<> PlayerAvatarClothes::Initialize() {
  const auto answer = co_await Call<PlxGetAvatarItemsSvc>(collectionId, parentCollectionId);
  SetCollection(co_await Templates()->Resolve(answer->avatarItems));
}

Promise<Ref<PlxPlayerItem>> PlayerAvatarClothes::TryTransferDataObject(Ref<Collection> source, Ref<PlxPlayerItem> item,
                                                                       Weak<SceneObject>) {
  const auto worn = (co_await Call<PlxChangePlayerItemParentSvc>(item))->playerItem;
  if (!worn) throw Rejected("The server did not move the item");
  TransferDataObject(source, worn);
  co_return worn;
}

Promise<bool> PlayerAvatarClothes::TryRemoveDataObject(Ref<PlxPlayerItem> item) {
  const auto call = Call<PlxUndressAvatarSvc>(collectionId, List<PlxOID>{item->oid});
  return YieldThen(IsUpdated(call), [item](bool isUpdated) {
    if (isUpdated) Dock()->AddDataObject(item, false);
  });
}

Promise<Ref<PlxPlayerItem>> PlayerAvatarClothes::TryUpdateDataObject(Ref<PlxPlayerItem> item, Weak<SceneObject>) {
  const auto held = GetDataObject(item->oid);
  if (!held) throw Rejected("The pet does not wear that");
  if (held->itemState != item->itemState) {
    const auto changed = (co_await Call<PlxChangePlayerItemStateSvc>(item->oid, item->itemState))->playerItem;
    if (!changed) throw Rejected("The server did not change the item");
    UpdateDataObject(changed);
  }
  co_return GetDataObject(item->oid);
}

void PlayerAvatarClothes::ChangeObjectNotify(Ref<PlxChangeObjectNotify::PlxRequest> push) {
  if (push->parentInstanceID != collectionId || !IsOfType(push->instanceID, PlxZqObjectTypes::INVENTORY)) return;
  const auto held = GetDataObject(push->instanceID);
  const auto state = PushedInt(push->state, "State");
  if (!held || !state || *state == held->itemState) return;

  const auto changed = New<PlxPlayerItem>(held);
  changed->itemState = *state;
  UpdateDataObject(changed);
}

void PlayerAvatarClothes::ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotify::PlxRequest> push) {
  if (IsSignedInPlayer(push->pid) || push->oldParentID != collectionId) return;
  Log::Info("ChangeObjectParentNotify = {}", push->instanceID);
  const auto held = GetDataObject(push->instanceID);
  const auto room = PushedInt(push->state, "Ordinal");
  const String* rotation = push->state.Find("Rotation");
  if (!held || !room || !rotation) return;

  using Convert = CorvantaConversion;
  held->inventoryPosition =
      Convert::ToCorvantaInventoryPosition(Convert::ToVexoVector3(push->pos), Convert::QuaternionFromString(*rotation));
  held->playerMazeId = push->newParentID;
  held->ordinal = *room;
  held->playerAvatarId = {};
  if (const auto home = GetSessionContext()->GetService<HomeServices>(push->newParentID))
    home->TransferDataObject(this, held);
}

}  // namespace pelluna
