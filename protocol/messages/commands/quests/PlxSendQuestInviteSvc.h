/*
 * Invites a list of players to one player quest in a single request; the answer has no fields, so
 * it does not list who was invited.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSendQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The invitees come first and the quest second, the same order in which Fields lists them.
    PlxRequest(List<PlxOID> inviteePlayerIDs, PlxOID playerQuestID)
        : inviteePlayerIDs(std::move(inviteePlayerIDs)), playerQuestID(playerQuestID) {}

    List<PlxOID> inviteePlayerIDs;
    PlxOID playerQuestID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
