#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a query for characters by their ids.
struct PlxNpcsRequest : PlxClientService::PlxRequest {
  PlxNpcsRequest() = default;
  PlxNpcsRequest(List<PlxOID> npcIDs, bool filterByPlayer)
      : npcIDs(std::move(npcIDs)), filterByPlayer(filterByPlayer) {}

  List<PlxOID> npcIDs;
  bool filterByPlayer = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
