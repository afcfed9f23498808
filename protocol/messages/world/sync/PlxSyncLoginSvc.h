/*
 * Pairs the login message type with the shared login body and an answer that adds no fields.
 */
#pragma once

#include "protocol/messages/world/sync/PlxSyncLoginRequest.h"

namespace pelluna {

struct PlxSyncLoginSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::LOGIN;

  struct PlxRequest : PlxSyncLoginRequest {
    using PlxSyncLoginRequest::PlxSyncLoginRequest;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
