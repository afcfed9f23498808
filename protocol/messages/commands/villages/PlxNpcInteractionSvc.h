/*
 * Reports a change of points with one NPC. The reply adds no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxNpcInteractionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::NPC_INTERACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID npcID, int deltaPoints) : npcID(npcID), deltaPoints(deltaPoints) {}

    PlxOID npcID;
    // Signed, so it can carry a loss: on a score of 10, a value of -3 means 7 afterwards, not a
    // score of -3.
    int deltaPoints = 0;  // a change of points

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
