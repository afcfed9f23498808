#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// A store. spawnPoint says where its model stands beside the character who keeps it.
struct PlxStore : PlxRuleContainer {
  std::optional<DateTime> createDate;
  PlxOID zoneId;
  PlxOID npcId;
  String spawnPoint;
  bool isWallet = false;
  bool allowFree = false;
  bool isDynamic = false;

  void Fields(Wire& wire) override {
    PlxRuleContainer::Fields(wire);
    wire(createDate, zoneId, npcId, spawnPoint, isWallet, allowFree, isDynamic);
  }
};

}  // namespace pelluna
