/*
 * Blocks or unblocks one player with a single request, told apart by the status number; the reply
 * has no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxManageBlockPlayerSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_BLOCK_PLAYER;
  /// What the request's status asks for.
  static constexpr int BLOCK = 0;
  static constexpr int UNBLOCK = 1;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID friendPlayerID, int status) : friendPlayerID(friendPlayerID), status(status) {}

    PlxOID friendPlayerID;
    // The default equals BLOCK, so a request built without arguments asks for a block unless this
    // is changed.
    int status = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
