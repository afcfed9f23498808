#pragma once

#include "client/account/guidance/IDestination.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// A tutorial's step over a store's offers: it is reached once the player has picked one that she can afford.
class ContainerDestination : public BaseController, public IDestination {
 public:
  /// The price that the offer's tile shows, at a tier discount in percent.
  static int64_t PriceToPay(const PlxStoreItem& offer, int tierDiscount);

  /// For the grid to call whenever another offer is selected.
  void CheckValidStoreItemDestination(PlxOID storeId, const Ref<PlxStoreItem>& storeItem);

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 private:
  bool isValidStoreItem = false;
};

}  // namespace pelluna
