/*
 * Declares a call that asks for user store items page by page: the request narrows them by
 * categories and themes, and the answer carries one list together with its page number and the
 * totals.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it.
struct PlxGetAllUserStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_USER_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> categoryIDs, List<PlxOID> themeIDs, int page, int pageSize, bool sortByPrice)
        : categoryIDs(std::move(categoryIDs)),
          themeIDs(std::move(themeIDs)),
          page(page),
          pageSize(pageSize),
          sortByPrice(sortByPrice) {}

    List<PlxOID> categoryIDs;
    List<PlxOID> themeIDs;
    int page = 0;
    // A default-built request has a page size of 0, so code that does not use the full constructor
    // has to set the size it wants.
    int pageSize = 0;
    bool sortByPrice = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> userStoreItems;
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
