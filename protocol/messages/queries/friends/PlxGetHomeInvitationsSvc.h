/*
 * Asks for the home invitations of one player, narrowed by two flags, and receives them as a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerHomeInvite;

/// The client does not send it.
struct PlxGetHomeInvitationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_HOME_INVITATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The two flags sit side by side, so check their order at the call: PlxRequest(id, true,
    // false) sets isHost and leaves isStatusPending off.
    PlxRequest(PlxOID playerID, bool isHost, bool isStatusPending)
        : playerID(playerID), isHost(isHost), isStatusPending(isStatusPending) {}

    PlxOID playerID;
    bool isHost = false;
    bool isStatusPending = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerHomeInvite>> playerHomeInvites;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
