#pragma once

#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItem;
class PlxPosition;
class PlxQth;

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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
