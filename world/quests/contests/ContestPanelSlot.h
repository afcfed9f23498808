#pragma once

#include <optional>

#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

class PlxPlayerQuestObject;
struct ItemDescriptor;

/// A slot of the contest entry panel. It takes a stack of competition food from the dock and chooses one instance of
/// it, shown by its size; one that shows an entry submitted earlier carries a check mark and takes nothing.
class ContestPanelSlot : public ShopSellPanelSlot {
 public:
  static void Describe(Type<ContestPanelSlot>& type);

  bool AlreadySent() const { return alreadySent; }
  void SetAlreadySent(bool value);
  int CurrentItem() const { return currentItem; }

  /// Shows an entry that the contest holds.
  void AddQuestItem(const Ref<PlxPlayerQuestObject>& entry);
  /// The size of an instance, from its percentage of the template's range, with its unit.
  String GetSize(int percentage) const;
  /// The first instance at or after `from` that no slot has chosen, or -1.
  int GetNextItem(int from) const;
  /// The first instance at or before `from`, going down, that no slot has chosen, or -1.
  int GetPreviousItem(int from) const;
  /// The chosen instance and one unit, unless the slot is empty or shows a submitted entry.
  Ref<PlxOIDIntPair> GetContestData() const;

  Ref<PlxItem> GetItem() const override;
  List<Item> GetCurrentItems() const override;
  void AddPlayerItem(const List<Item>& items) override;
  void UpdateQuantity() override;
  void IncreaseClicked() override;
  void DecreaseClicked() override;
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;
  bool IsDropObjectPositionValid(const Item& playerItem) override;
  bool ContainerValidItem(const Item& playerItem) override;
  void OnBeginDrag(const Ref<PointerEvent>& event) override;

 protected:
  bool AllowDuplicates() const override { return true; }

 private:
  Promise<> LoadDescriptorAndAdd(List<Item> items);
  Promise<> LoadDescriptor(Ref<PlxItem> item);
  void Choose(int index);

  Weak<SceneObject> checkMark;
  int currentItem = 0;
  Ref<ItemDescriptor> itemDescriptor;
  bool alreadySent = false;
};

}  // namespace pelluna
