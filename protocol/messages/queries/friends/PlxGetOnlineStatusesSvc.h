/*
 * Fetches a list of online statuses; the request has no parameters, so the caller cannot name the
 * players.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxOnlineStatus;

struct PlxGetOnlineStatusesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ONLINE_STATUSES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // Each entry is an object, unlike the bare PlxOID statuses that PlxGetPlayerOnlineStatusSvc
    // returns.
    List<Ref<PlxOnlineStatus>> onlineStatuses;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
