/*
 * Looks up one item by its id and answers with a single ref, where PlxGetPublicItemsByOIDsSvc
 * takes a list of ids and a public view.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItem;

/// The client does not send it.
struct PlxGetItemByIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ITEM_BY_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID itemID) : itemID(itemID) {}

    PlxOID itemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxItem> item;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
