/*
 * Carries one notice between players as bare ids; unlike PlxPlayerNotification it is no
 * PlxZqObject and holds notificationID instead of a Ref to the kind.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
