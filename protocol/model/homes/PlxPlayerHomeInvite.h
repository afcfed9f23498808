/*
 * Carries one home invitation as plain data: two player ids, a flag, a status number and two dates
 * that may be absent.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An invitation to a player's home.
class PlxPlayerHomeInvite : public PlxZqObject {
 public:
  PlxOID invitePlayerID;
  PlxOID playerID;
  bool isPlayerHome = false;
  int inviteStatus = 0;
  std::optional<DateTime> inviteDate;
  std::optional<DateTime> blockedDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
