/*
 * Names a player's quest and one collectible with a quantity, and learns whether the payment went
 * through and what it cost.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Pays for what a quest still lacks.
struct PlxPurchaseQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PURCHASE_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID collectableID, int quantity, bool completePurchase)
        : playerQuestID(playerQuestID),
          collectableID(collectableID),
          quantity(quantity),
          completePurchase(completePurchase) {}

    PlxOID playerQuestID;  // the player's quest
    PlxOID collectableID;  // the collectible paid for
    int quantity = 0;
    // With quantity at 0 and this false, a default-built request asks for neither units nor
    // completion.
    bool completePurchase = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts false, so an answer not yet filled in does not read as a success.
    bool isSuccessful = false;
    int cost = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
