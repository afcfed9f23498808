#include "world/items/dock/ItemController.h"

#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

PELLUNA_COMPONENT(ItemController);

void ItemController::AddPlayerItem(const Ref<PlxPlayerItem>& playerItem, bool) {
  DownloadManager::LoadDefaultRawImage(playerItem->item, FindInChildren<RawPicture>());
}

}  // namespace pelluna
