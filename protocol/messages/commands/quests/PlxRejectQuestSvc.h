/*
 * Sends the id of one player quest and gets an answer without fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRejectQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REJECT_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerQuestId) : playerQuestId(playerQuestId) {}

    PlxOID playerQuestId;

    void Fields(Wire& wire) override;
  };

  // Unlike PlxRejectEventSvc, this answer has no flag that confirms the rejection.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
