#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

/// A world object whose state is shared through the sync server.
class PlxSynchronizableObject : public PlxTransportObject {
 public:
  PlxOID parentInstanceID;
  PlxOID ownerID;
  PlxOID instanceID;
  PlxOID templateID;
  String uniqueName;
  int version = 0;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  Map<String, String> state;

  // Not on the wire.
  Ref<PlxItem> item;  ///< The template of templateID.

  void Fields(Wire& wire) override {
    wire(parentInstanceID, ownerID, instanceID, templateID, uniqueName, version, pos, qth, state);
  }
};

}  // namespace pelluna
