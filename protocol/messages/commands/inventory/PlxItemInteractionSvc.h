/*
 * Asks for a state change on one object of an owner and gets back a PlxNpcItem.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxNpcItem;

/// The client does not send it.
struct PlxItemInteractionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ITEM_INTERACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID ownerID, PlxOID interactObjectID, int deltaState)
        : ownerID(ownerID), interactObjectID(interactObjectID), deltaState(deltaState) {}

    PlxOID ownerID;
    PlxOID interactObjectID;
    // Signed, so it can carry a change in either direction; 0 is the starting value.
    int deltaState = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxNpcItem> npcItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
