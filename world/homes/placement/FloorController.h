#pragma once

#include "world/homes/placement/IMeshReplacement.h"
#include "world/homes/placement/PlacementContainer.h"

namespace pelluna {

class HomeServices;
template <class T>
class ICollectionManager;
class PlxPlayerItem;
class Renderer;
class Room;
class Template;
class TileContents;

/// A placement surface. It shows where a dragged item would land, and builds and owns the objects of the items on it.
/// See docs/placement.md.
class FloorController : public PlacementContainer {
 public:
  PELLUNA_ENUM(ContainerType, FloorRegular, InteriorBackLeftWall, InteriorBackRightWall, InteriorFrontRightWall,
               InteriorFrontLeftWall, FloorRugs, ExteriorBackLeftWall, ExteriorBackRightWall, ExteriorFrontRightWall,
               ExteriorFrontLeftWall, LeftBackDoorContainer, RightBackDoorContainer, LeftFrontDoorContainer, Yard,
               RightFrontDoorContainer, FirstShelf = 28, SecondShelf, ThirdShelf, Forthshelf);

  static void Describe(Type<FloorController>& type);
  /// The box around an object and the origin, were the object at the origin.
  static Bounds ComputeBounds(const Weak<SceneObject>& object3D, bool avoidColliders);
  /// The free rectangle nearest the middle of the area, lying along x if it can and else along z.
  static std::optional<Bounds> SearchEmptySpace(const Bounds& area, const std::vector<Bounds>& taken, int length,
                                                int width);

  int GetOrdinal() const override { return static_cast<int>(ordinal); }
  Vector3 GetNormal() const override { return normal; }
  Bounds ContainerBounds() const;
  int LocalDepth() const { return localDepth; }
  void SetLocalDepth(int value);

  List<String> RequiredItemCategories() override { return {"Furniture", "Floor"}; }
  bool ContainerValidItem(const Item& playerItem) override;
  bool IsReplacement(const Item& playerItem) override;
  bool HasFootprint(const Item& playerItem) override { return !IsReplacement(playerItem); }
  bool AllowRotation() override { return true; }
  bool AllowRemoval(const Item& playerItem) override;
  /// Whether this surface's items are in the way of the other's.
  virtual bool InterractsWith(const Weak<FloorController>& other) { return false; }
  virtual bool BoundsCheck(const Bounds& container, const Bounds& contained);
  virtual Vector3 ComputeFootprint(Vector3 size);
  virtual float Metric1(float oldValue);
  virtual float Metric2(float oldValue);
  virtual Vector3 SnapToGrid(Vector3 point, Vector3 previous);
  std::optional<Bounds> FindEmptySpace(int length, int width) override;

  bool OnDragEnter(const Item& playerItem, Vector3 point, Vector3 cameraNormal,
                   const Weak<SceneObject>& object3D) override;
  bool OnDragOver(const Item& playerItem, Vector3 point) override;
  bool OnDragExit(const Item& playerItem) override;
  /// Places the first item only.
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;
  void OnDropCancel(const Weak<SceneObject>& object3D) override;
  void OnRotate(const Item& playerItem, const Weak<SceneObject>& object3D) override;
  bool IsDropObjectPositionValid(const Item& playerItem) override;
  Vector3 GetDropObjectPosition() const override;
  Vector3 GetDropObjectLocalPosition() const override;
  /// Takes the footprint away.
  void EndEdit();

  /// Asks the server, and rejects when it refuses. The object is built when the item service reports the item.
  virtual Promise<bool> PlaceItem(Item playerItem, Vector3 position, Quaternion rotation);

  /// Yields no object for a covering, or when the model cannot be had.
  virtual Promise<Weak<SceneObject>> AddItem(Item playerItem, bool active, Weak<SceneObject> transferred);
  void AddItem(Item playerItem, Weak<SceneObject> transferred);
  void ContainerUpdateItem(Item playerItem, Weak<SceneObject> object3D) override;
  Promise<bool> ContainerRemoveItem(Item playerItem) override;
  Promise<Item> ContainerChangeParent(Item playerItem, PlxOID newParentId, Ref<PlxInventoryPosition> inventoryPosition,
                                      Weak<SceneObject> transferred) override;
  Promise<Item> ContainerChangeParent(Item playerItem, Ref<PlxInventoryPosition> inventoryPosition,
                                      Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                      Weak<SceneObject> transferred) override;
  virtual void OnRemoveItem(const Item& playerItem) { RemoveItem(playerItem, false); }
  Weak<SceneObject> RemoveItem(const Item& playerItem, bool preserveObject);
  void RemoveReferences(const Item& playerItem) override { RemoveItem(playerItem, true); }
  void RemoveItems(bool exceptShared);
  void UpdateItem(const Item& playerItem);
  std::optional<Vector3> GetObjectPosition(PlxOID playerItemId) const;

  void EnableComponents(bool active) override;
  void EnableSharedComponents(int, int, const Ref<Tile>&, DisplayMode) override {}

  /// Previews a covering with the meshes of a copy of its object.
  virtual void TemporaryReplaceObjectMesh(const Weak<SceneObject>& object3D, const Weak<FloorController>& destination);
  virtual void RestoreTemporaryReplacement(const Weak<FloorController>& source);
  virtual void FinalizeTemporaryMeshReplacement(const Item& playerItem, const Weak<FloorController>& source,
                                                bool active);

  /// None in a yard.
  Weak<Room> roomParent;

 protected:
  /// The room or yard above it, through which it talks to the property.
  Weak<TileContents> Contents() const;
  /// The items of the property above it, if there is one.
  Ref<HomeServices> Services() const;
  bool InterractsWithNavMesh(const Item& playerItem) override;
  virtual bool LetsClicksThrough() const { return false; }
  virtual void UpdateDepth() {}

  Vector3 normal = Vector3::Up();
  ContainerType ordinal = ContainerType::FloorRegular;
  /// The size of the dragged item's footprint.
  Vector3 objectSize;
  /// The footprint.
  Weak<SceneObject> currentDragObject;

 private:
  void MoveFootprint(const Item& playerItem, Vector3 point);
  void SetValidColor(PlxOID itemId);
  bool CheckPositionValidity(const Weak<SceneObject>& footprint, PlxOID itemId);
  Promise<bool> DropCovering(Item playerItem);
  Promise<> SendStoredPosition(Item playerItem);
  void AddBehaviours(const Item& playerItem, const Weak<SceneObject>& object);
  void GiveBody(const Item& playerItem, const Weak<SceneObject>& object, const Ref<Template>& model);

  Weak<Renderer> currentDragObjectRenderer;
  /// Drag enters less exits.
  int colliderCount = 0;
  int localDepth = 0;
  Item replacementObject;
  Weak<IMeshReplacement> temporaryReplacement;
};

}  // namespace pelluna
