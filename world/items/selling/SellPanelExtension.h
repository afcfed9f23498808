#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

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
};

/// Sends or copies the first slot's item to the older edition.
class SendPanelExtension : public SellPanelExtension {
 public:
  Promise<> SellItems(Slots slots, bool keep, bool useDiamonds) override;
};

}  // namespace pelluna
