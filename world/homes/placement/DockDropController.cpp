/*
 * Replaces the category test with one for ownership and placement, and clears the maze of whatever
 * is dropped.
 */
#include "world/homes/placement/DockDropController.h"

#include "client/session/SessionManager.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

PELLUNA_COMPONENT(DockDropController);

bool DockDropController::ContainerValidItem(const Item& playerItem) {
  return playerItem && playerItem->playerId == GetSession()->Player()->oid && playerItem->IsItemPlaced();
}

Promise<bool> DockDropController::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  // Handles the whole list, not just its first item; an empty list changes nothing and still
  // answers true.
  for (const Item& item : playerItems) item->ChangePlayerMaze(nullptr, 0);
  return Promise<bool>::Resolved(true);
}

}  // namespace pelluna
