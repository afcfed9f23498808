#pragma once

#include "client/shell/nodes/NodeController.h"
#include "world/items/selling/SellPanelExtension.h"
#include "world/items/stores/IStoreView.h"

namespace pelluna {

class Label;
class PlxPlayerItem;

/// A row of slots with totals and one action on the server. Its extension decides what the slots and the action are.
class SellPanelController : public NodeController, public IStoreView {
 public:
  static void Describe(Type<SellPanelController>& type);

  void Initialize(PlxOID storeId, const String& = {}, const String& = {}, const String& = {}) override;
  /// Brings the totals up to date.
  virtual void SellItemChanged();
  virtual void SellItems();
  void OnPanelClose();

  /// The first slot that holds this kind of item, whose display it refreshes.
  Weak<ShopSellPanelSlot> FindSlotHolding(const Ref<PlxPlayerItem>& playerItem);
  bool DoesItemAlreadyExist(const Ref<PlxPlayerItem>& playerItem) {
    return static_cast<bool>(FindSlotHolding(playerItem));
  }
  /// What the limit leaves for one slot.
  int GetAllowedQuantity(const Weak<ShopSellPanelSlot>& exclude) const;

  void OnDisable() override;

 protected:
  /// Whether the items stay in this account. Rejecting ends the action.
  virtual Promise<bool> KeepItems() { co_return false; }

  SellPanelExtension::Slots cellList = SellPanelExtension::Slots::Create();
  bool useDiamonds = false;

 private:
  SellPanelExtension::Slots OccupiedSlots() const;
  Promise<> BuildRow();
  Promise<> Act();
  void ReleaseSlots();

  Weak<Label> totalSaleAmount;
  Weak<Label> totalSaleAmountDiamonds;
  Weak<SceneObject> sellPanel;
  Weak<SceneObject> item3dModel;
  int numberOfSellCells = 10;
  String slotTemplatePath = "UI/Controls/SellPanelSlot";
  Weak<SellPanelExtension> extension;
  PlxOID shopId;
  bool isActing = false;
};

}  // namespace pelluna
