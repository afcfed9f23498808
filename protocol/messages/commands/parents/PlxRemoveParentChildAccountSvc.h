/*
 * Has the same request fields as PlxDeleteParentChildAccountSvc under its own message type, but
 * adds no fields to the response.
 */
#pragma once

#include "protocol/messages/commands/parents/PlxChildAccountRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveParentChildAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_PARENT_CHILD_ACCOUNT;

  struct PlxRequest : PlxChildAccountRequest {
    using PlxChildAccountRequest::PlxChildAccountRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
