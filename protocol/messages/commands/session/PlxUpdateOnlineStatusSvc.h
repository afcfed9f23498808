/*
 * Reports an online status, held as a PlxOID rather than a number or a flag; the answer adds no
 * fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateOnlineStatusSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_ONLINE_STATUS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so that a bare PlxOID does not turn into a request by itself.
    explicit PlxRequest(PlxOID onlineStatus) : onlineStatus(onlineStatus) {}

    PlxOID onlineStatus;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
