/*
 * Ties a store dialog to its store, its opener and the player's busy status. OnCreate takes the id
 * from storeOID, Initialize may replace it with that of a given store, and Start passes the id and
 * the default names to the view found among the children. Initialize therefore has to come before
 * Start, or the view opens with the old values. OnDestroy tells the loader and replaces the busy
 * status.
 */
#include "world/items/stores/StoreController.h"

#include "client/session/SessionManager.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/items/stores/IStoreView.h"
#include "world/items/stores/StoreLoader.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreController);

void StoreController::Describe(Type<StoreController>& type) {
  using Self = StoreController;
  type.Field("storeOID", &Self::storeOID);
  type.Field("defaultStoreCategory", &Self::defaultStoreCategory)
      .Field("defaultStoreSubcategory", &Self::defaultStoreSubcategory)
      .Field("defaultItem", &Self::defaultItem);
}

void StoreController::OnCreate() { SetId(PlxOID(storeOID)); }

void StoreController::SetStoreId(PlxOID id) {
  // Both are changed together, so that the raw number and the component's id agree.
  storeOID = id.ToLong();
  SetId(id);
}

void StoreController::Initialize(const Ref<PlxStore>& value, const Weak<StoreLoader>& opener, const String& category,
                                 const String& subcategory, const String& item) {
  store = value;
  loader = opener;
  // Without a store the id set by OnCreate stays, which is the general store unless the storeOID
  // field says otherwise.
  if (store) SetStoreId(store->oid);
  defaultStoreCategory = category;
  defaultStoreSubcategory = subcategory;
  defaultItem = item;
}

Ref<PlxAsset> StoreController::GetIcon(std::string_view iconName) const {
  if (!store) return nullptr;
  return store->assetMap.Get(AssetKinds::kBundledPicture).Find([&](const auto& asset) {
    return asset->groupName.View() == iconName;
  });
}

void StoreController::SetBusyStatus(const String& status) const {
  const auto session = GetSession();
  // Also reached from OnDestroy, when the session or the player may be gone already.
  if (!session || !session->Player()) return;
  if (const auto player = PlayerInstancesController::GetPlayerController(session->Player()->oid))
    player->SetBusyStatus(status);
}

void StoreController::Start() {
  // Whoever opened the dialog has set it up by now.
  if (const auto view = FindInChildren<IStoreView>(Inactive::Include))
    view->Initialize(Id(), defaultStoreCategory, defaultStoreSubcategory, defaultItem);
  SetBusyStatus(store ? "Shopping" : "ZMart");
}

void StoreController::OnDestroy() {
  if (loader) loader->OnExit();
  SetBusyStatus({});
  BaseController::OnDestroy();
}

}  // namespace pelluna
