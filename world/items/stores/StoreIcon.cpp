/*
 * Swaps a store's regular sign for its own picture once that has loaded, and releases the picture
 * when the sign is destroyed.
 */
#include "world/items/stores/StoreIcon.h"

#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreIcon);

void StoreIcon::Describe(Type<StoreIcon>& type) {
  type.Field("customIcon", &StoreIcon::customIcon).Field("regularIcon", &StoreIcon::regularIcon);
}

void StoreIcon::SetStore(const Ref<PlxStore>& value) {
  store = value;
  if (!store || !customIcon) return;
  DownloadManager::LoadDefaultRawImage(store, customIcon).Done(this, [this](const Ref<PlxAsset>& asset) {
    storeAsset = asset;
    // Without a picture the regular icon stays as it was. Swapping after the load keeps the sign
    // from being blank meanwhile.
    if (!asset) return;
    if (customIcon) customIcon->SetEnabled(true);
    if (regularIcon) regularIcon->SetEnabled(false);
  });
}

void StoreIcon::OnDestroy() {
  if (storeAsset) DownloadManager::ReleaseResource(storeAsset->cdnId);
  BaseController::OnDestroy();
}

}  // namespace pelluna
