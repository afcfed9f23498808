#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// An action of a pet, as the other players of the zone are told of it.
class PlxActionState : public PlxTransportObject {
 public:
  PlxOID pid;
  PlxOID actionID;
  PlxOID targetID;
  PlxOID sourceID;
  uint8_t actionType = 0;
  String parameters;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  bool isState = false;
  bool clearState = false;
  int stateIndex = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
