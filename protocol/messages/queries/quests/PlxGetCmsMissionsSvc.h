#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

struct PlxGetCmsMissionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_MISSIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String questType, List<String> hierarchies, bool returnLocked)
        : questType(std::move(questType)), hierarchies(std::move(hierarchies)), returnLocked(returnLocked) {}

    String questType;
    List<String> hierarchies;
    bool returnLocked = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> missions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
