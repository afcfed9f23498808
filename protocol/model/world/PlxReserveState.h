#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;

/// The reservation of a seat or slot of a world object.
class PlxReserveState : public PlxTransportObject {
 public:
  PlxOID pid;
  PlxOID playerVillagerID;
  Ref<PlxOIDIntPair> objectOrdinalPair;
  int expiry = 0;
  bool reserved = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
