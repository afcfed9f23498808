/*
 * Fetches the yard items of the player whose id the request names.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxGetYardItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_YARD_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // These are PlxPlayerItem refs, not the PlxItem refs that the item queries return, so code for
    // one does not fit the other.
    List<Ref<PlxPlayerItem>> yardItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
