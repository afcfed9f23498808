/*
 * Carries an item id and two flags; the response adds no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSendItemToHeirloomSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_ITEM_TO_HEIRLOOM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Two bools in a row are easy to mix up at a call: passing true, false means keep without
    // usePremium.
    PlxRequest(PlxOID playerItemID, bool keep, bool usePremium)
        : playerItemID(playerItemID), keep(keep), usePremium(usePremium) {}

    PlxOID playerItemID;
    bool keep = false;
    bool usePremium = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
