#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItem;
class PlxStoreTheme;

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
