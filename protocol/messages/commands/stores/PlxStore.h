#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
