#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxObjectPosition.h"

namespace pelluna {

/// An item spawned for a quest.
class PlxSpawnedItem : public PlxTransportObject {
 public:
  PlxOID instanceID;
  PlxOID itemID;
  String spawnPoint;
  Ref<PlxObjectPosition> position;
  int collectedSequence = 0;

  void Fields(Wire& wire) override { wire(instanceID, itemID, spawnPoint, position, collectedSequence); }
};

}  // namespace pelluna
