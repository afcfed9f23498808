/*
 * Holds an abuse report as a PlxZqObject record, with texts, a status, two player ids and two
 * optional dates.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxAbuseReport : PlxZqObject {
  PlxOID playerID;
  String subject;
  std::optional<DateTime> createDate;
  PlxOID sessionLogID;
  String details;
  // Stays unset until given a value, so check it before reading.
  std::optional<DateTime> respondDate;
  String status;
  // Has the same type as playerID, so the compiler accepts the two swapped.
  PlxOID reportingPlayerID;
  bool isChatReport = false;
  PlxOID infractionTypeID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
