#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class ItemCategoriesFilter;
class ShopSellPanelSlot;

/// Decides what a sell panel's slots are and what its action does. This one sells to the store. The slots become
/// children of its object.
class SellPanelExtension : public BaseController {
 public:
  using Slots = List<Weak<ShopSellPanelSlot>>;

  /// Destroys the slots given and makes a new row.
  virtual Promise<Slots> InitSellList(Slots oldSlots, String slotTemplatePath, int numberOfSellCells, PlxOID storeId);
  /// Rejected when nothing was done. The panel empties the slots after a success.
  virtual Promise<> SellItems(Slots slots, bool keep, bool useDiamonds);
  /// The most units that the panel takes in all.
  virtual int GetLimit() { return 9999; }
  virtual void OnUpdate(const Slots& slots) {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// What the dock shows while the panel is open. The store takes back anything with a price, so its dock shows all
  /// that the player owns, whatever the place leaves out; a panel that narrows the dock itself, when it knows what to
  /// take, gives none.
  virtual Ref<ItemCategoriesFilter> DockFilter();

 private:
  Ref<ItemCategoriesFilter> dockFilter;
};

/// Sends or copies the first slot's item to the older edition.
class SendPanelExtension : public SellPanelExtension {
 public:
  Promise<> SellItems(Slots slots, bool keep, bool useDiamonds) override;

 protected:
  /// The dialog's own toggle narrows the dock.
  Ref<ItemCategoriesFilter> DockFilter() override { return nullptr; }
};

}  // namespace pelluna
