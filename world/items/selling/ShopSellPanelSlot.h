#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/WirePairs.h"
#include "world/homes/placement/DropTarget.h"
#include "world/items/dock/ItemStack.h"

namespace pelluna {

class InputField;
class Label;
class PlxItem;
class RawPicture;
class SellPanelController;
class Texture;

/// A cell of a sell panel. It holds one stack of the dock, and reserves units of it by putting them in transit.
class ShopSellPanelSlot : public DropTarget, public PointerDragHandler {
 public:
  using Pairs = List<Ref<PlxOIDIntPair>>;

  static void Describe(Type<ShopSellPanelSlot>& type);
  /// The target on or above the object, if it takes the item.
  static Weak<DropTarget> GetCorrectTargetForCategory(const Item& playerItem, const Weak<SceneObject>& hitObject);

  /// None while it is empty.
  virtual Ref<PlxItem> GetItem() const;
  /// Those with reserved units.
  virtual List<Item> GetCurrentItems() const;
  Pairs GetPlayerItemsInTransit() const;
  /// What the quantity field says; the reserved quantity while that is no number.
  int CurrentQuantity() const;
  virtual int GetSubtotal(bool useDiamonds) const;
  bool IncreaseIsAllowed(int totalQuantity);

  /// Skips the items that it holds already.
  virtual void AddPlayerItem(const List<Item>& items);
  /// Empties the slot and gives all its units back to the dock.
  void RemovePlayerItem(bool notify);
  /// While the server works on the reserved units, they neither change nor go back, even if the slot is destroyed.
  void SetLocked(bool value) { locked = value; }

  virtual void UpdateQuantity();
  virtual void IncreaseClicked();
  virtual void DecreaseClicked();
  void AmountTyped();

  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;
  bool IsDropObjectPositionValid(const Item& playerItem) override;
  bool ContainerValidItem(const Item& playerItem) override;
  QuantityTransfer GetQuantityTransferType() override { return QuantityTransfer::ONDEMAND; }
  List<String> RequiredItemCategories() override { return List<String>::Create(); }

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  /// Whether several slots of a panel may hold the same kind of item.
  virtual bool AllowDuplicates() const { return false; }
  virtual void UpdateName(const Ref<PlxItem>& item);
  virtual void ResetIcon();

  ItemStack held;
  Weak<Label> cashAmount;
  Weak<RawPicture> categoryImage;
  Ref<Texture> originalImage;
  String defaultItemNameText;

 private:
  Promise<> LoadIcon(Ref<PlxItem> item);
  void ReserveMore(int units);
  void LetGo();
  bool IsUnder(const PointerEvent& pointer);
  void Item_OnQuantityInTransitChange(Item);

  Weak<Label> itemName;
  Weak<InputField> quantityField;
  Weak<Label> InventoryAmountText;
  Weak<SceneObject> amountPanel;
  Weak<SellPanelController> sellPanelController;
  Weak<SceneObject> objectToDrag;
  Weak<SceneObject> removeClothingTexture;
  String defaultQuantityText;
  String defaultCashAmountText;
  bool locked = false;
};

}  // namespace pelluna
