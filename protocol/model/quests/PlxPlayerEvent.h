/*
 * Holds the data of one event request: the ids of sender and receiver, the event and its objects,
 * and the reply dates.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An event request between two players.
class PlxPlayerEvent : public PlxZqObject {
 public:
  // Both dates can be empty, and nothing in this class stops both from being set.
  std::optional<DateTime> acceptedDate;
  std::optional<DateTime> rejectedDate;
  bool hostPlayer = false;
  PlxOID eventID;
  PlxOID senderPlayerID;
  PlxOID recieverPlayerID;
  PlxOID eventObjectID;
  int senderLevel = 0;
  int count = 0;
  PlxOID targetObjectID;
  String ruleContext;
  PlxOID instanceID;
  PlxOID verbID;
  PlxOID actionID;
  String dynamicAttributes;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
