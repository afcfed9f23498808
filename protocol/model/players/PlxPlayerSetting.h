#pragma once

#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

/// One named setting of a player.
class PlxPlayerSetting : public PlxPlayerInventoryObject {
 public:
  PlxOID playerID;
  String settingName;
  String value;

  void Fields(Wire& wire) override {
    PlxPlayerInventoryObject::Fields(wire);
    wire(playerID, settingName, value);
  }
};

}  // namespace pelluna
