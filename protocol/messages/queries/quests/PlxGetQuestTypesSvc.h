#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxQuestType;

struct PlxGetQuestTypesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_TYPES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuestType>> questTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
