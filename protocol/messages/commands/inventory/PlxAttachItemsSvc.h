#pragma once

#include "protocol/messages/commands/inventory/PlxItemChildrenRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxAttachItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ATTACH_ITEMS;

  struct PlxRequest : PlxItemChildrenRequest {
    using PlxItemChildrenRequest::PlxItemChildrenRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
