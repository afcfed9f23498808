#pragma once

#include "protocol/model/PlxZqObject.h"
#include "protocol/model/items/PlxCraftableItem.h"

namespace pelluna {

/// Something that a player has crafted.
class PlxPlayerCraftedItem : public PlxZqObject {
 public:
  PlxOID playerId;
  Ref<PlxCraftableItem> craftableItem;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
