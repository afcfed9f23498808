/*
 * Furnishes a showroom from two sources: a JSON layout attached to the store, and the offers of
 * one category fetched from the shop service. StoreInit starts Furnish, which pairs layout entries
 * with offers by item name and hands each pair to a ShowroomDisplayItem. That display loads its
 * template, puts the model at its scene point and gives it collision and navigation data. Loading
 * is asynchronous, so objects that may have gone are checked again after a wait.
 */
#include "world/items/stores/ShowroomDisplays.h"

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/homes/placement/FloorController.h"

namespace pelluna {

PELLUNA_COMPONENT(ShowroomDisplays);

void ShowroomDisplays::Describe(Type<ShowroomDisplays>& type) {
  type.Operation("StoreInit", &ShowroomDisplays::StoreInit);
}

void ShowroomDisplays::StoreInit(const Ref<PlxStore>& store) {
  // A fresh list comes before the check, so a call with another store, or with none, still leaves
  // the showroom without listed displays.
  displayItemList = List<Ref<ShowroomDisplayItem>>::Create();
  if (!store || store->oid != showroomOID) return;
  Furnish(store);
}

Promise<> ShowroomDisplays::Furnish(Ref<PlxStore> store) {
  const auto layout = DownloadManager::LoadFirst<ShowroomLayout>(store, AssetKinds::kJson);
  if (!co_await layout.Succeeds()) {
    Log::Error("Cannot load json for:{}", store->oid.ToString());
    co_return;
  }
  showroomData = layout.Value();
  const auto offers = co_await GetSessionContext()->AddService<ShopServices>()->GetStoreItems(
      showroomOID, catId, StoreItemRetrievalFlags::NONE);
  // The component can be destroyed while the offers are on their way; its members must not be
  // touched after that.
  if (!Object()) co_return;
  storeItemsList = offers;
  for (const auto& entry : showroomData->items) {
    if (!entry) continue;
    const auto offer = FindStoreItem(*entry);
    if (!offer) continue;
    const auto display = New<ShowroomDisplayItem>();
    display->itemdata = entry;
    display->storeItem = offer;
    display->displayPoint = SceneObject::Find(entry->slot.View());
    // Not awaited: the display joins the list while its model may still be loading, and itemAsset
    // is set at the end of the load. FindStoreItem has already ruled out an offer without an item.
    display->LoadAsset(DownloadManager::FirstAsset(offer->item, AssetKinds::kTemplate));
    displayItemList.Add(display);
  }
}

Ref<PlxStoreItem> ShowroomDisplays::FindStoreItem(const ShowroomItem& entry) const {
  return storeItemsList.Find(
      [&](const auto& offer) { return offer && offer->item && offer->item->name == entry.item; });
}

Promise<> ShowroomDisplayItem::LoadAsset(Ref<PlxAsset> asset) {
  if (!asset || !displayPoint) co_return;
  const Ref<Template> model = co_await DownloadManager::LoadAsset<Template>(asset);
  if (!displayPoint) co_return;
  const Weak<SceneObject> instance = Instantiate(model, displayPoint);
  const bool isRug =
      storeItem->item->itemCategories.Any([](const auto& category) { return category && category->name == "Rugs"; });
  // Inactive children are searched too, so an obstacle on one of them is reused instead of a
  // second being added.
  const auto obstacle = instance->FindInChildren<NavObstacle>(Inactive::Include);
  // A rug is there to be walked on, so it must neither collide nor block navigation.
  if (isRug) {
    if (const auto box = instance->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(false);
  } else {
    const Bounds bounds = FloorController::ComputeBounds(instance, false);
    if (obstacle) {
      obstacle->SetEnabled(true);
    } else {
      const auto added = instance->AddComponent<NavObstacle>();
      added->SetCenter(bounds.center);
      // Extents are half sizes: 0.5 on an axis makes an obstacle 1 wide.
      added->SetSize(bounds.extents * 2);
      added->SetCarving(true);
    }
    if (!instance->GetComponent<BoxCollider>()) {
      const auto box = instance->AddComponent<BoxCollider>();
      box->SetCenter(bounds.center);
      box->SetSize(bounds.extents * 2);
      box->SetTrigger(true);
    }
  }
  instance->SetLocalPosition(itemdata->offset);
  instance->SetLocalEulerAngles(itemdata->rotation);
  instance->SetLocalScale(itemdata->scale);
  itemAsset = instance;
}

}  // namespace pelluna
