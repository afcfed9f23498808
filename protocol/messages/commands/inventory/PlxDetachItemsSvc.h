#pragma once

#include "protocol/messages/commands/inventory/PlxItemChildrenRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxDetachItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DETACH_ITEMS;

  struct PlxRequest : PlxItemChildrenRequest {
    using PlxItemChildrenRequest::PlxItemChildrenRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
