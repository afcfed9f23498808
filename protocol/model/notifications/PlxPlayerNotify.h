#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// A notice from one player to another.
class PlxPlayerNotify : public PlxTransportObject {
 public:
  PlxOID fromPlayerID;
  PlxOID toPlayerID;
  PlxOID notificationID;
  PlxOID objectID;
  PlxOID objectID2;
  std::optional<DateTime> endDate;
  String source;
  PlxOID sendingObjectID;
  int quantity = 0;

  void Fields(Wire& wire) override {
    wire(fromPlayerID, toPlayerID, notificationID, objectID, objectID2, endDate, source, sendingObjectID, quantity);
  }
};

}  // namespace pelluna
