/*
 * Fetches one player gift by its id and returns the gift record through a Ref.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGift;

/// The client does not send it.
struct PlxFindGiftByPlayerGiftIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_GIFT_BY_PLAYER_GIFT_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // A lone id does not convert to this request silently; the caller has to name the type.
    explicit PlxRequest(PlxOID playerGiftID) : playerGiftID(playerGiftID) {}

    PlxOID playerGiftID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerGift> playerGift;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
