#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a call that attaches items to a parent item or detaches them from it.
struct PlxItemChildrenRequest : PlxClientService::PlxRequest {
  PlxItemChildrenRequest() = default;
  PlxItemChildrenRequest(PlxOID parentID, List<PlxOID> childItems)
      : parentID(parentID), childItems(std::move(childItems)) {}

  PlxOID parentID;
  List<PlxOID> childItems;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
