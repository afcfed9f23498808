/*
 * Accepts a quest invitation by its id, with nothing beyond the base in the answer.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAcceptQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerQuestInviteID) : playerQuestInviteID(playerQuestInviteID) {}

    PlxOID playerQuestInviteID;

    void Fields(Wire& wire) override;
  };

  // Has no accepted flag, unlike the answers for events and quests.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
