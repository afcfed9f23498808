/*
 * Declares a call that asks for the featured items of one store and gets them back as a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxGetAllFeaturedItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_FEATURED_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // explicit keeps a bare PlxOID from turning into a request by implicit conversion.
    explicit PlxRequest(PlxOID storeID) : storeID(storeID) {}

    PlxOID storeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
