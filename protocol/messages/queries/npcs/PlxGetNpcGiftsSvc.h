/*
 * Defines a message pair that sends one NPC id and gets back two lists of PlxPlayerGift
 * references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGift;

/// The client does not send it.
struct PlxGetNpcGiftsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_GIFTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID npcID) : npcID(npcID) {}

    PlxOID npcID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Has the same type as giftsSent, so tell the two apart by name; the compiler will not.
    List<Ref<PlxPlayerGift>> giftsAdded;
    List<Ref<PlxPlayerGift>> giftsSent;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
