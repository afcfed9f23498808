/*
 * Sends the id of one item to recycle and receives a player quest id in return.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRecycleRecipeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RECYCLE_RECIPE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit, it stops a bare PlxOID from turning into a recycle request by implicit
    // conversion.
    explicit PlxRequest(PlxOID itemID) : itemID(itemID) {}

    PlxOID itemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerQuestId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
