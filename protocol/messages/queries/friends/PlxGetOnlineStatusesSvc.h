#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxOnlineStatus.h"

namespace pelluna {

struct PlxGetOnlineStatusesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ONLINE_STATUSES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOnlineStatus>> onlineStatuses;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
