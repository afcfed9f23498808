#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxManageGiftRequestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_GIFT_REQUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, List<PlxOID> playerGiftIDs, std::optional<int> action, int expirySeconds)
        : playerID(playerID), playerGiftIDs(std::move(playerGiftIDs)), action(action), expirySeconds(expirySeconds) {}

    PlxOID playerID;
    List<PlxOID> playerGiftIDs;
    std::optional<int> action;
    int expirySeconds = 0;

    void Fields(Wire& wire) override { wire(playerID, playerGiftIDs, action, expirySeconds); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int npcRelationshipPoints = 0;

    void Fields(Wire& wire) override { wire(npcRelationshipPoints); }
  };
};

}  // namespace pelluna
