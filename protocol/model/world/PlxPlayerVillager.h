/*
 * Declares the record of one pet in a zone: a holder of data whose single method hands its six
 * fields to the codec in a fixed order.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxActionState;
class PlxPosition;
class PlxQth;
class PlxReserveState;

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
