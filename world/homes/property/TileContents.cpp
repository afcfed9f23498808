/*
 * Connects a tile to its surfaces on one side and to its property on the other. Items coming in
 * are matched by container ordinal to a surface, which subclasses look up through FindRecipient,
 * and that surface does the work. Requests going out are handed to the parent yard, and those that
 * name a container first get the tile's index packed into its ordinal. The yard is used without a
 * check, so it has to be set before the first request.
 */
#include "world/homes/property/TileContents.h"

#include <algorithm>

#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {

PELLUNA_COMPONENT(TileContents);

void TileContents::Describe(Type<TileContents>& type) {
  type.Field("parentYard", &TileContents::parentYard);
  type.Operation("SetActiveTileContainer", &TileContents::SetActiveTileContainer);
}

Promise<Weak<SceneObject>> TileContents::AddItem(Item playerItem, bool active) {
  if (const auto surface = FindRecipient(playerItem->GetContainerOrdinal())) {
    return surface->AddItem(playerItem, active, nullptr);
  }
  // The removal is requested but not awaited: its promise is dropped, and the caller gets a null
  // object at once.
  TriggerRemoveItem(playerItem);
  return Promise<Weak<SceneObject>>::Resolved(nullptr);
}

// Unlike the other AddItem, this one leaves an item without a surface alone.
void TileContents::AddItem(Item playerItem, Weak<SceneObject> transferred) {
  if (const auto surface = FindRecipient(playerItem->GetContainerOrdinal())) surface->AddItem(playerItem, transferred);
}

Weak<SceneObject> TileContents::RemoveItem(Item playerItem, bool preserveObject) {
  // What hung on an exterior wall that a new room has made inner went with the wall, and is no error.
  const auto surfaces = Surfaces();
  const bool hasSurface = std::any_of(surfaces.begin(), surfaces.end(), [&](const auto& surface) {
    return surface->GetOrdinal() == playerItem->GetContainerOrdinal();
  });
  // FindRecipient is asked once a surface with that ordinal is known to exist; otherwise the
  // caller gets null.
  const auto surface = hasSurface ? FindRecipient(playerItem->GetContainerOrdinal()) : nullptr;
  return surface ? surface->RemoveItem(playerItem, preserveObject) : nullptr;
}

void TileContents::UpdateItem(Item playerItem) {
  if (const auto surface = FindRecipient(playerItem->GetContainerOrdinal())) surface->UpdateItem(playerItem);
}

void TileContents::CleanItems(bool exceptShared) {
  for (const auto& surface : Surfaces()) surface->RemoveItems(exceptShared);
}

Promise<bool> TileContents::PlaceItem(Item playerItem, Ref<PlxInventoryPosition> position, int ordinal) {
  // The container type goes above the low eight bits, which hold the index: type 3 on a tile with
  // index 2 gives 3 * 256 + 2 = 770. The index must therefore stay below 256.
  return parentYard->PlaceItem(playerItem, position, tile->ItemOrdinal(ordinal));
}

Promise<TileContents::Item> TileContents::ChangeItemParent(Item playerItem, int newOrdinal,
                                                           Ref<PlxInventoryPosition> inventoryPosition,
                                                           Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                                           Weak<SceneObject> transferred) {
  return parentYard->ChangeItemParent(playerItem, tile->ItemOrdinal(newOrdinal), inventoryPosition, sourceCollection,
                                      transferred);
}

Promise<TileContents::Item> TileContents::UpdateItemParent(Item playerItem, PlxOID newParentId, int newOrdinal,
                                                           Ref<PlxInventoryPosition> inventoryPosition,
                                                           Weak<SceneObject> transferred) {
  return parentYard->UpdateItemParent(playerItem, newParentId, tile->ItemOrdinal(newOrdinal), inventoryPosition,
                                      transferred);
}

Promise<bool> TileContents::TriggerRemoveItem(Item playerItem) { return parentYard->TriggerRemoveItem(playerItem); }

void TileContents::RemoveItemsOn(const Weak<SceneObject>& object) {
  // Starts one removal for each placed item and returns without waiting for them.
  for (const auto& placed : object->FindAllInChildren<PlacedItemController>()) {
    TriggerRemoveItem(placed->GetPlayerItem());
  }
}

}  // namespace pelluna
