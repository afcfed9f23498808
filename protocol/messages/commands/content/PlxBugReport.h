#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxBugReport : PlxZqObject {
  PlxOID playerID;
  String subject;
  std::optional<DateTime> createDate;
  PlxOID sessionLogID;
  String details;
  std::optional<DateTime> respondDate;
  String status;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(playerID, subject, createDate, sessionLogID, details, respondDate, status);
  }
};

}  // namespace pelluna
