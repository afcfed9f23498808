#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxAbuseReport : PlxZqObject {
  PlxOID playerID;
  String subject;
  std::optional<DateTime> createDate;
  PlxOID sessionLogID;
  String details;
  std::optional<DateTime> respondDate;
  String status;
  PlxOID reportingPlayerID;
  bool isChatReport = false;
  PlxOID infractionTypeID;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(playerID, subject, createDate, sessionLogID, details, respondDate, status, reportingPlayerID, isChatReport,
         infractionTypeID);
  }
};

}  // namespace pelluna
