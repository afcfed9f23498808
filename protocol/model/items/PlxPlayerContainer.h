/*
 * Describes one container of a player and where it belongs, with its kind given as a nested
 * record.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxPlayerContainerType;

/// A player's storage or own shop.
class PlxPlayerContainer : public PlxZqObject {
 public:
  Ref<PlxPlayerContainerType> playerContainerType;
  PlxOID playerID;
  PlxOID villageID;
  String displayName;
  PlxOID parentContainerID;
  // Can be unset, which is distinct from 0, unlike maxCapacity below.
  std::optional<int> capacity;
  PlxOID villagePlotID;
  PlxOID zoneID;
  PlxOID homeThemeID;
  std::optional<int> balance;
  bool userStore = false;
  int maxCapacity = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
