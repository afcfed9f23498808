#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxReserveState.h"

namespace pelluna {

/// A pet present in a zone.
class PlxPlayerVillager : public PlxTransportObject {
 public:
  PlxOID oid;
  Ref<PlxPosition> currentPosition;
  Ref<PlxQth> qth;
  uint8_t seq = 0;
  List<Ref<PlxActionState>> actionState;
  Ref<PlxReserveState> reservationState;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
