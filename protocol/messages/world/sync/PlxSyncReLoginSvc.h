/*
 * Sends the same body as a first login under a message type of its own, which tells the two apart.
 */
#pragma once

#include "protocol/messages/world/sync/PlxSyncLoginRequest.h"

namespace pelluna {

struct PlxSyncReLoginSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::RELOGIN;

  struct PlxRequest : PlxSyncLoginRequest {
    using PlxSyncLoginRequest::PlxSyncLoginRequest;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
