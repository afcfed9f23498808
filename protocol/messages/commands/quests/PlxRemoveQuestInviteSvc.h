/*
 * Names a whole list of quest invites in one request, and the answer has no fields that report on
 * them one by one.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and moved in, so passing a temporary avoids a copy.
    explicit PlxRequest(List<PlxOID> playerQuestInviteIDs) : playerQuestInviteIDs(std::move(playerQuestInviteIDs)) {}

    List<PlxOID> playerQuestInviteIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
