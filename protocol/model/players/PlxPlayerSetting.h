#pragma once

#include "core/text/String.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

/// One named setting of a player.
class PlxPlayerSetting : public PlxPlayerInventoryObject {
 public:
  PlxOID playerID;
  String settingName;
  String value;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
