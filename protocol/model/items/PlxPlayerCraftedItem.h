#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxCraftableItem;

/// Something that a player has crafted.
class PlxPlayerCraftedItem : public PlxZqObject {
 public:
  PlxOID playerId;
  Ref<PlxCraftableItem> craftableItem;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
