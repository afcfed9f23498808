/*
 * Asks for received gifts, with an action number and the id of the player they came from.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGift;

/// The client does not send it.
struct PlxGetPlayerReceivedGiftsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_RECEIVED_GIFTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int action, PlxOID fromPlayerID) : action(action), fromPlayerID(fromPlayerID) {}

    // A plain int with no enum behind it in this header; the constructor stores the number as
    // given.
    int action = 0;
    PlxOID fromPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerGift>> playerGifts;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
