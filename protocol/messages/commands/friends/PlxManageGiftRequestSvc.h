/*
 * Applies one action to a list of a player's gifts, with an expiry given in seconds, and returns a
 * count of NPC relationship points.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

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
    // No action values are declared in this struct, and an empty optional means that none was
    // given, which is not the same as 0.
    std::optional<int> action;
    int expirySeconds = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int npcRelationshipPoints = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
