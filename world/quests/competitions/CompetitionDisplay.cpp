/*
 * Fills a contest card in two asynchronous steps, first the item's descriptor and then the owner's
 * profile. The picture loads on its own beside them, and the texts are written together at the
 * end, once both steps are over. A missing descriptor is tolerated, whereas a missing owner leaves
 * the texts and ribbon untouched.
 */
#include "world/quests/competitions/CompetitionDisplay.h"

#include <fmt/format.h>

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(CompetitionDisplay);

void CompetitionDisplay::Describe(Type<CompetitionDisplay>& type) {
  using Self = CompetitionDisplay;
  type.Field("itemName", &Self::itemName).Field("itemSize", &Self::itemSize).Field("playerName", &Self::playerName);
  type.Field("profileAvatar", &Self::profileAvatar).Field("prizes", &Self::prizes).Field("image", &Self::image);
}

Promise<> CompetitionDisplay::SetData(Ref<PlxPlayerQuestObject> questItem) {
  if (!questItem) co_return;
  const Ref<PlxItem> item = questItem->item;
  if (item) DownloadManager::LoadDefaultRawImage(item, image, false);
  Ref<ItemDescriptor> descriptor;
  if (item) {
    try {
      descriptor = co_await DownloadManager::LoadItemDescriptor(item);
    } catch (const std::exception&) {
      descriptor = nullptr;
    }
  }
  // The card may have been closed during the wait, so the object is tested after each step before
  // members are used.
  if (!Object()) co_return;
  itemDescriptor = descriptor;
  const auto instances = PlayerInstancesController::Instance();
  if (!instances || !instances->otherPlayerServices) co_return;
  OtherPlayerServices::Profile owner;
  try {
    owner = co_await instances->otherPlayerServices->GetOtherPlayerDetails(questItem->playerId, -1);
  } catch (const std::exception&) {
    // Without the owner's details the card keeps only its picture.
    co_return;
  }
  if (!Object() || !owner) co_return;
  // Must come before GetSize, which puts a default descriptor in place of a missing one and would
  // thereby hide the missing-descriptor text.
  if (itemName) itemName->SetText(itemDescriptor ? itemDescriptor->ItemName : String(kMissingDescriptor));
  if (itemSize) itemSize->SetText(GetSize(questItem->quantity));
  if (playerName) playerName->SetText(owner->WorldName());
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(owner), {});
  // Ordinals count from 1: ordinal 1 lights prizes[0], while 0 or a place beyond the ribbons
  // lights none.
  const int place = questItem->ordinal - 1;
  if (place >= 0 && place < prizes.Count() && prizes[place]) prizes[place]->SetActive(true);
}

String CompetitionDisplay::GetSize(int itemSizeInPercentages) {
  if (!itemDescriptor) itemDescriptor = New<ItemDescriptor>();
  const float low = itemDescriptor->minSize;
  // Interpolates between minSize and maxSize: with a range of 2 to 6, an entry of 50 gives 2 + (4
  // * 50) / 100 = 4.
  const float size = low + ((itemDescriptor->maxSize - low) * static_cast<float>(itemSizeInPercentages)) / 100.0f;
  return fmt::format("{} {}", size, itemDescriptor->units);
}

}  // namespace pelluna
