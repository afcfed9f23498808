/*
 * Looks up the store behind an offer: the request names a store item by id, and the answer gives
 * one store id.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxFindStoreByStoreItemIDSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_STORE_BY_STORE_ITEM_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID storeItemID) : storeItemID(storeItemID) {}

    PlxOID storeItemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Keeps PlxOID's default value until the answer is filled in.
    PlxOID storeID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
