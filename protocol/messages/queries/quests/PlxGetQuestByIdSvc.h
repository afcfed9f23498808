#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

/// The client does not send it.
struct PlxGetQuestByIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_BY_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID questID) : questID(questID) {}

    PlxOID questID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxQuest> quest;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
