#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// What a store's grid tells the life of its shop: opened, an offer viewed, an offer bought, closed.
class BaseStoreEventScript : public Component {
 public:
  virtual void StoreOpened(PlxOID id) { storeId = id; }
  virtual void ItemPurchased() {}
  virtual void ItemViewed(const Ref<PlxStoreItem>& storeItem) { currentStoreItem = storeItem; }
  virtual void StoreClosed() {}

  const Ref<PlxStoreItem>& CurrentStoreItem() const { return currentStoreItem; }
  PlxOID StoreId() const { return storeId; }

 protected:
  Ref<PlxStoreItem> currentStoreItem;
  PlxOID storeId;
};

}  // namespace pelluna
