#pragma once

#include "protocol/components/BaseController.h"
#include "world/homes/property/IContainerUpdate.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

class FloorController;
class HomeTheme;
class PlxPlayerItem;

/// What a room and a piece of yard have in common: each routes its tile's items to its surfaces, and the surfaces'
/// requests to the property.
class TileContents : public BaseController, public IVisibilityFilter, public IContainerUpdate, public ITileHolder {
 public:
  static void Describe(Type<TileContents>& type);
  void OnCreate() override { tile->parent = Object(); }

  Ref<Tile> GetTile() const override { return tile; }
  const Weak<HomeTheme>& ParentYard() const { return parentYard; }
  /// The surface on which furniture stands, if the tile has one.
  virtual Weak<FloorController> GetFloorController() const = 0;
  /// Makes this the property's current tile.
  void SetActiveTileContainer() { Object()->SendUp("SetActiveTile", tile); }

  /// An item that has no surface here is taken out of the home.
  Promise<Weak<SceneObject>> AddItem(Item playerItem, bool active) override;
  void AddItem(Item playerItem, Weak<SceneObject> transferred) override;
  Weak<SceneObject> RemoveItem(Item playerItem, bool preserveObject) override;
  void UpdateItem(Item playerItem) override;
  void CleanItems(bool exceptShared) override;

  // Requests of the surfaces. The ordinals are their container types.
  Promise<bool> PlaceItem(Item playerItem, Ref<PlxInventoryPosition> position, int ordinal);
  Promise<Item> ChangeItemParent(Item playerItem, int newOrdinal, Ref<PlxInventoryPosition> inventoryPosition,
                                 Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                 Weak<SceneObject> transferred) override;
  Promise<Item> UpdateItemParent(Item playerItem, PlxOID newParentId, int newOrdinal,
                                 Ref<PlxInventoryPosition> inventoryPosition, Weak<SceneObject> transferred) override;
  Promise<bool> TriggerRemoveItem(Item playerItem);

 protected:
  virtual Weak<FloorController> FindRecipient(int containerType) const = 0;
  virtual std::vector<Weak<FloorController>> Surfaces() const = 0;
  /// Takes every item below the object out of the home.
  void RemoveItemsOn(const Weak<SceneObject>& object);

  Weak<HomeTheme> parentYard;
  Ref<Tile> tile = New<Tile>();
};

}  // namespace pelluna
