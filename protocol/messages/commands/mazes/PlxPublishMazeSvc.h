/*
 * Defines the publishing of a maze by its id, answered with a flag for the result.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxPublishMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PUBLISH_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Defaults to false, so a response left unfilled does not count as published.
    bool isPublished = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
