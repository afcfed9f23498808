/*
 * Handles home invitations for a list of players in one message; three flags choose the case, and
 * the response adds no fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxManageHomeInvitationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_HOME_INVITATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The three flags are adjacent bools, so arguments in the wrong order still compile.
    PlxRequest(List<PlxOID> playerIDs, bool isInviteOrAccept, bool isHost, bool permanent)
        : playerIDs(std::move(playerIDs)), isInviteOrAccept(isInviteOrAccept), isHost(isHost), permanent(permanent) {}

    List<PlxOID> playerIDs;
    bool isInviteOrAccept = false;
    bool isHost = false;
    bool permanent = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
