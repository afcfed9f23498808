#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"
#include "world/items/dock/ItemStack.h"

namespace pelluna {

class Label;
class PlxAsset;
class RawPicture;

/// The tile of one stack of like items: icon, count and name and, while it is dragged over the world, the model.
class ItemController : public BaseController,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerClickHandler {
 public:
  using Item = Ref<PlxPlayerItem>;
  static constexpr const char* kTemplate = "UI/Controls/Item";

  static void Describe(Type<ItemController>& type);

  void AddPlayerItem(const Item& item, bool labelIsVisible);
  /// Returns the number of items left.
  int RemovePlayerItem(const Item& item);
  void UpdatePlayerItem(const Item& oldItem, const Item& newItem);
  /// An item that the stack holds already, reported again, perhaps as a newer record of it: it keeps its place and
  /// its picture, and only the count follows what changed. False when the stack does not hold it.
  bool RefreshPlayerItem(const Item& item);
  virtual void Reset();
  /// Shows the master's records without following them.
  virtual void CloneItemList(const Weak<ItemController>& master);
  virtual String CloneTemplate() const { return kTemplate; }
  /// Lets the pointer through and hides the name, as a dragged copy needs.
  void MakeGhost();

  int Quantity() const { return stack.Quantity(); }
  Item GetItem(bool sourceToDestination) const { return stack.GetItem(sourceToDestination); }
  bool AllowedToDrag() const { return dragEnabled; }

  /// Marks units as on the move. Success or CancelMove must follow.
  ItemStack::Reservation ReserveItem(const Ref<IDropTarget<PlxPlayerItem>>& destination);
  static void Success(const List<Item>& items);
  static void CancelMove(const List<Item>& items);
  static void CancelTransaction(const List<Item>& items);

  void SetIconEnabled(bool isEnabled);
  /// Shows either the icon or the model.
  void EnableIcon(bool isEnabled);
  /// The first call starts the download and gives an empty stand-in; later ones show the model against a surface.
  Weak<SceneObject> Instantiate3DObject(Vector3 normal);
  bool Is3DReady() const { return ready3D; }
  Weak<SceneObject> Get3DObject() const { return object3D; }
  void Move3DObject(Vector3 position);
  void Hide3DObject() { EnableIcon(true); }

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;
  void OnDestroy() override;

 protected:
  virtual float transparencyAlpha() const { return 0.5f; }
  virtual Promise<Ref<PlxAsset>> LoadImage();
  virtual void LoadText(const Item& item);

  ItemStack stack;
  Weak<RawPicture> itemImage;
  Weak<Label> itemDescriptor;
  bool resizeItem = true;

 private:
  Promise<> ShowFirstItem();
  void UpdateQuantity();
  void OnInTransitChanged(Item) { UpdateQuantity(); }
  void Hover(const Item& item, bool isOver);
  Promise<> LoadModel(Ref<PlxAsset> asset, Vector3 normal);
  void Orient(Vector3 normal);
  Promise<> OpenContainer(Item container);

  Weak<SceneObject> quantityObject;
  Weak<SceneObject> attachments;
  Weak<Label> quantityText;
  Weak<Label> label;
  bool labelVisible = false;
  Weak<SceneObject> object3D;
  bool ready3D = false;
  bool dragEnabled = true;
  /// The first icon has loaded.
  bool instantiated = false;
  Ref<PlxAsset> assetImage;
};

}  // namespace pelluna
