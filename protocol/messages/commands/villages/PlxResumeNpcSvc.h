/*
 * Names a single NPC in the request, and the reply adds no fields to its base.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxResumeNpcSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RESUME_NPC;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, because a PlxOID may name a player or a village as well, and should not become
    // this request by itself.
    explicit PlxRequest(PlxOID npcID) : npcID(npcID) {}

    PlxOID npcID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
