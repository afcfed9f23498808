#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

/// The client does not send it.
struct PlxGetAllCmsMissionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_CMS_MISSIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String questType) : questType(std::move(questType)) {}

    String questType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> missions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
