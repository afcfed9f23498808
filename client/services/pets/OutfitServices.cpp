#include "client/services/pets/OutfitServices.h"

#include "client/services/items/DockServices.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/pets/PlxAddOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxReplaceOutfitItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitItemsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"

namespace pelluna {
namespace {

List<PlxOID> IdsOf(const OutfitServices::Records& items) {
  return items.Select([](const auto& item) { return item->oid; });
}

}  // namespace

void OutfitServices::OnBound(const Records&) {
  Listen<PlxAddObjectNotify>(&OutfitServices::OnAddObject);
  Listen<PlxRemoveObjectNotify>(&OutfitServices::OnRemoveObject);
  Listen<PlxDestroyObjectNotify>(&OutfitServices::OnDestroyObject);
}

Promise<> OutfitServices::Initialize() {
  const auto answer = co_await Call<PlxGetOutfitItemsSvc>(collectionId, parentCollectionId);
  SetCollection(co_await Templates()->Resolve(answer->outfitItems));
}

Promise<bool> OutfitServices::TryAddDataObject(Ref<PlxPlayerItem> playerItem, int64_t packedSlotId) {
  const auto answer = co_await Call<PlxAddOutfitItemsSvc>(collectionId, List<PlxOID>{playerItem->oid},
                                                          List<PlxOID>{PlxOID(packedSlotId)});
  if (answer->isUpdated) Swap({}, {playerItem});
  co_return answer->isUpdated;
}

Promise<bool> OutfitServices::TryRemoveDataObject(Ref<PlxPlayerItem> playerItem) {
  const auto call = Call<PlxRemoveOutfitItemsSvc>(collectionId, List<PlxOID>{playerItem->oid});
  return YieldThen(IsUpdated(call), [this, playerItem](bool isUpdated) {
    if (!isUpdated) return;
    RemoveDataObject(playerItem);
    playerItem->ResetParent();
    Dock()->AddDataObject(playerItem, false);
  });
}

Promise<bool> OutfitServices::TryReplaceDataObjects(Records oldItems, Records newItems) {
  const auto call = Call<PlxReplaceOutfitItemsSvc>(collectionId, IdsOf(oldItems), IdsOf(newItems));
  return YieldThen(IsUpdated(call), [this, oldItems, newItems](bool isUpdated) {
    if (isUpdated) Swap(oldItems, newItems);
  });
}

void OutfitServices::Swap(const Records& oldItems, const Records& newItems) {
  Dock()->RemoveFromInventory(newItems);
  Dock()->AddToInventory(oldItems, false);
  for (const auto& item : oldItems) item->ResetParent();
  for (const auto& item : newItems) item->ChangeOutfit(collectionId);
  RemoveDataObjectRange(oldItems);
  AddDataObjectRange(newItems);
}

bool OutfitServices::IsAboutThisOutfit(PlxOID playerId, PlxOID parentId) const {
  return playerId == parentCollectionId && parentId == collectionId;
}

Promise<> OutfitServices::OnAddObject(Ref<PlxAddObjectNotify::PlxRequest> push) {
  if (!IsAboutThisOutfit(push->pid, push->parentInstanceID) || IsSignedInPlayer(push->pid)) co_return;
  const auto item = New<PlxPlayerItem>();
  item->oid = push->instanceID;
  item->itemID = push->templateID;
  item->playerId = push->pid;
  item->quantity = 1;
  AddDataObjectRange(co_await Templates()->Resolve(Records{item}));
}

void OutfitServices::OnRemoveObject(Ref<PlxRemoveObjectNotify::PlxRequest> push) {
  if (IsAboutThisOutfit(push->pid, push->parentInstanceID) && !IsSignedInPlayer(push->pid))
    RemoveDataObject(push->instanceID);
}

void OutfitServices::OnDestroyObject(Ref<PlxDestroyObjectNotify::PlxRequest> push) {
  if (IsAboutThisOutfit(push->pid, push->parentInstanceID)) RemoveDataObject(push->instanceID);
}

}  // namespace pelluna
