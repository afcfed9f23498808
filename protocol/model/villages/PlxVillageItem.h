#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An item placed in a village.
class PlxVillageItem : public PlxZqObject {
 public:
  PlxOID playerID;
  int x = 0;
  int y = 0;
  int z = 0;
  String rotation;
  int ordinal = 0;
  PlxOID itemID;
  int itemType = 0;
  PlxOID villageID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
