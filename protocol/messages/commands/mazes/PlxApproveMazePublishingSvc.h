/*
 * Defines a request that sets a maze's publishing approval either way, with a response that adds
 * nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxApproveMazePublishingSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::APPROVE_MAZE_PUBLISHING;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID mazeID, bool isApproved) : mazeID(mazeID), isApproved(isApproved) {}

    PlxOID mazeID;
    // Starts as false, so a request built without arguments carries a refusal, not an approval.
    bool isApproved = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
