#pragma once

#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

class PlxItem;

/// An item that a player holds in a collection.
class PlxPlayerCollectionObject : public PlxPlayerInventoryObject {
 public:
  Ref<PlxItem> item;
  PlxOID collectionID;
  int quantity = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
