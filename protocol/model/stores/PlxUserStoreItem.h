#pragma once

#include <optional>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

/// An item offered in a player's own shop.
class PlxUserStoreItem : public PlxTransportObject {
 public:
  PlxOID playerContainerID;
  PlxOID playerID;
  PlxOID inventoryID;
  Ref<PlxItem> item;
  std::optional<int> price;
  Ref<PlxStoreTheme> storeTheme;
  int shard = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
