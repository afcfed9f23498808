/*
 * Keeps a slot's item, its scene object and its download together, so that they are taken over and
 * let go as one. A change to be stored goes to the server first, and the slot changes only once
 * that has succeeded. Replacing, removing and destroying all end in Clear.
 */
#include "world/characters/outfits/SlotController.h"

#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

void Release(const Ref<PlxAsset>& asset) {
  if (asset) DownloadManager::ReleaseResource(asset->cdnId);
}

}  // namespace

PELLUNA_COMPONENT(SlotController);

Promise<bool> SlotController::AddClothingItem(Ref<PlxPlayerItem> playerItem, Weak<SceneObject> clothingItem,
                                              bool persist, Ref<PlxAsset> clothingAsset) {
  // An item that this slot already holds is refused.
  bool accepted = !GetObject(playerItem->oid);
  if (!accepted) {
    Log::Error("Why?");
  } else if (persist) {
    const Promise<bool> stored = Store(playerItem);
    accepted = co_await stored.Succeeds() && stored.Value();
  }
  if (!accepted) playerItem->CancelTransaction();
  // The slot may have been destroyed while the server answered. Nothing would clear the garment
  // and its download later, so both go now.
  if (!accepted || !Object()) {
    if (clothingItem) Destroy(clothingItem);
    Release(clothingAsset);
    co_return false;
  }

  Clear();
  ActivePlayerItem = playerItem;
  asset = clothingAsset;
  AddObject(playerItem->oid, clothingItem);
  co_return true;
}

Promise<bool> SlotController::Store(const Ref<PlxPlayerItem>& playerItem) {
  if (ActivePlayerItem) return PlayerOutfit->ReplaceOutfitItems({ActivePlayerItem}, {playerItem});
  return PlayerOutfit->DressOutfit(playerItem, Id());
}

Promise<bool> SlotController::RemoveSlotItem(bool persist) {
  const Ref<PlxPlayerItem> worn = ActivePlayerItem;
  if (!worn || (persist && !co_await PlayerOutfit->RemoveOutfitItem(worn))) co_return false;
  // Another item may have moved in during the wait, and that one stays.
  if (ActivePlayerItem == worn) Clear();
  co_return true;
}

bool SlotController::HasPlaceHolder() {
  const Weak<SceneObject> object = ActivePlayerItem ? GetObject(ActivePlayerItem->oid) : nullptr;
  return object && object->Name() == kPlaceHolder;
}

void SlotController::Clear() {
  ClearObjectCollection();
  // Emptying the field along with the release keeps a second Clear from releasing twice.
  Release(std::exchange(asset, nullptr));
  ActivePlayerItem = nullptr;
}

void SlotController::OnDestroy() { Clear(); }

}  // namespace pelluna
