#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxItem;

/// Links a craftable item to one item template.
class PlxCraftableItemMap : public PlxZqObject {
 public:
  PlxOID craftableItemId;
  Ref<PlxItem> item;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
