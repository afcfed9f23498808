/*
 * Spends the first dropped item through the dock service, waits for the reply, and opens the award
 * display only if the list of awards is not empty.
 */
#include "world/characters/pets/NullDropTarget.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/items/awards/AwardController.h"

namespace pelluna {

Promise<bool> NullDropTarget::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  const Item item = playerItems[0];
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  // The failure handler keeps its own reference to the item.
  const AwardList awards =
      co_await dock->FullDecayInventoryItem(item->oid).Fail(kNoOwner, [item] { item->CancelTransaction(); });
  if (!awards.IsEmpty()) AwardController::Instantiate(awards, AwardController::AwardDisplayType::Default);
  co_return true;
}

}  // namespace pelluna
