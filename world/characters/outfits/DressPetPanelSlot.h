#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

struct AddContext;
class DressYourPetController;
class PlxPlayerAvatarOutfit;
class PlxPlayerItem;
class RawPicture;
class SlotController;
class Texture;

/// One slot of the dressing panel. Clothing that is dropped on it is put on, and what is dragged off it is taken off.
class DressPetPanelSlot : public DropTarget, public PointerDragHandler {
 public:
  static void Describe(Type<DressPetPanelSlot>& type);

  /// The body slot that it shows. Below 1 it shows none.
  int Ordinal = 0;
  List<String> ItemCategories;

  void AddSlot(const Weak<SlotController>& bodySlot);
  // With `persist` these two dress and undress the pet.
  void AddPlayerItem(const Ref<PlxPlayerItem>& item, bool persist);
  /// Leaves the icon as it is.
  void RemovePlayerItem(bool persist);
  void ClearSlot();
  void ResetIcon();
  void ShowWhatIsWorn();
  const Ref<PlxPlayerItem>& ShownItem() const { return playerItem; }

  List<String> RequiredItemCategories() override { return ItemCategories; }
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

  void OnCreate() override;
  void OnDisable() override;

 private:
  Weak<DressYourPetController> Panel() const;
  Promise<> LoadIcon(Ref<PlxPlayerItem> item);
  void AddPlayerItemFromPet(Ref<PlxPlayerItem> item, const AddContext&);
  void RemovePlayerItemFromPet(Ref<PlxPlayerItem> item);
  bool IsUnder(const PointerEvent& pointer);

  Weak<SlotController> slot;
  Ref<PlxPlayerAvatarOutfit> outfit;
  Weak<RawPicture> categoryImage;
  Ref<Texture> placeHolder;
  Ref<PlxPlayerItem> playerItem;
  Ref<Texture> currentIcon;
  Weak<SceneObject> objectToDrag;
  /// The mark on the dragged tile which says that letting go takes the item off.
  Weak<SceneObject> removeClothingTexture;
};

}  // namespace pelluna
