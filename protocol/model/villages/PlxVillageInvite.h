/*
 * Ties sender, receiver and village together by id; acceptance and rejection are separate optional
 * dates, so an unanswered invitation can leave both empty.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An invitation to a village.
class PlxVillageInvite : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  std::optional<DateTime> acceptedDate;
  std::optional<DateTime> rejectedDate;
  bool isSender = false;
  PlxOID senderPlayerID;
  PlxOID receiverPlayerID;
  PlxOID villageID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
