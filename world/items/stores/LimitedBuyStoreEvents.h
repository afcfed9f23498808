#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxStoreItem;

/// The event script of a store that deals with a player only so often.
class LimitedBuyStoreEvents : public BaseController {
 public:
  void StoreOpened(PlxOID storeId);
  void ItemPurchased(const Ref<PlxStoreItem>& offer);
  int GetLimit() const;
};

}  // namespace pelluna
