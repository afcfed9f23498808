#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxQuest;

struct PlxGetPublicQuestsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_QUESTS_BY_OIDS;

  struct PlxRequest : PlxPublicByOIDsRequest {
    using PlxPublicByOIDsRequest::PlxPublicByOIDsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> quests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
