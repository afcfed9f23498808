#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDetachItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DETACH_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentID, List<PlxOID> childItems) : parentID(parentID), childItems(std::move(childItems)) {}

    PlxOID parentID;
    List<PlxOID> childItems;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
