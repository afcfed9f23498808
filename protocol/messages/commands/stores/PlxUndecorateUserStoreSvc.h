/*
 * Takes items off show with the shared body of PlxUserStoreDecorRequest.
 */
#pragma once

#include "protocol/messages/commands/stores/PlxUserStoreDecorRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxUndecorateUserStoreSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UNDECORATE_USER_STORE;

  // Without the using line, the constructor with two arguments would not be available here.
  struct PlxRequest : PlxUserStoreDecorRequest {
    using PlxUserStoreDecorRequest::PlxUserStoreDecorRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
