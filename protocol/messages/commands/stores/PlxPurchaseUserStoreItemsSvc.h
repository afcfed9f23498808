/*
 * Buys a basket of user store items for one player and container; the answer has the same paged
 * shape as that of PlxSearchUserStoreItemsSvc.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreBasketItem;
class PlxUserStoreItem;

/// The client does not send it.
struct PlxPurchaseUserStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PURCHASE_USER_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<Ref<PlxUserStoreBasketItem>> basket, PlxOID playerID, PlxOID playerContainerID)
        : basket(std::move(basket)), playerID(playerID), playerContainerID(playerContainerID) {}

    // Basket entries and results are different types, so items from an answer cannot be passed
    // back as a basket directly.
    List<Ref<PlxUserStoreBasketItem>> basket;
    PlxOID playerID;
    PlxOID playerContainerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> results;
    // The three counters start at 0, so an unfilled answer looks like one with no pages.
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
