/*
 * A stored bug report with its player, session log, texts and status.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxBugReport : PlxZqObject {
  PlxOID playerID;
  String subject;
  std::optional<DateTime> createDate;
  PlxOID sessionLogID;
  String details;
  // Holds no value when the report has no response date, so test it before use.
  std::optional<DateTime> respondDate;
  String status;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
