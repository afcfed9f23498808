/*
 * Defines the exchange for leaving a group, where the request names just the group and the
 * response adds nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxLeavePrivateGroupSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LEAVE_PRIVATE_GROUP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit, it stops a bare PlxOID from turning silently into a request.
    explicit PlxRequest(PlxOID playerChatGroupId) : playerChatGroupId(playerChatGroupId) {}

    PlxOID playerChatGroupId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
