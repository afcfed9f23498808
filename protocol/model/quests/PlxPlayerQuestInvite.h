/*
 * Ties a player's quest to a host and an invitee by id, with a plain number as status and dates
 * that may be empty.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An invitation into another player's quest.
class PlxPlayerQuestInvite : public PlxZqObject {
 public:
  PlxOID playerQuestId;
  std::optional<DateTime> inviteDate;
  std::optional<DateTime> blockedDate;
  bool isHost = false;
  int inviteStatusId = 0;
  PlxOID hostPlayerId;
  PlxOID inviteePlayerId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
