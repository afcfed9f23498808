/*
 * Defines a query that names one friend by id and gets back a list of player items.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxListSendingPlayerAttachmentItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_SENDING_PLAYER_ATTACHMENT_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so that a player id is not taken for a whole request by implicit conversion.
    explicit PlxRequest(PlxOID friendPlayerID) : friendPlayerID(friendPlayerID) {}

    PlxOID friendPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Holds references to a type that is only forward-declared here; using an item's members needs
    // its own header.
    List<Ref<PlxPlayerItem>> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
