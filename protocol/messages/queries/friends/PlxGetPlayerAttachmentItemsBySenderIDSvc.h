/*
 * Asks for the items that belong to one sender id and receives them as a list of player items.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxGetPlayerAttachmentItemsBySenderIDSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_ATTACHMENT_ITEMS_BY_SENDER_ID;

  // The base needs its qualified name, since a plain PlxRequest at this point would already mean
  // the struct being declared.
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID senderID) : senderID(senderID) {}

    PlxOID senderID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
