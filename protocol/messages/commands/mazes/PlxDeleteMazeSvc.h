/*
 * Defines the deletion of a maze by its id, with a response that adds nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDeleteMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DELETE_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a stray PlxOID cannot become a delete request by implicit conversion.
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
