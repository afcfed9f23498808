#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxObjectPosition;

/// An item spawned for a quest.
class PlxSpawnedItem : public PlxTransportObject {
 public:
  PlxOID instanceID;
  PlxOID itemID;
  String spawnPoint;
  Ref<PlxObjectPosition> position;
  int collectedSequence = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
