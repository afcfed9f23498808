/*
 * Searches user store items by item, price range and categories, one page at a time; the answer
 * gives its page number beside the page and total counts.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it.
struct PlxSearchUserStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEARCH_USER_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Four ints follow itemID, so a swap among them compiles. For example, (item, 2, 20, 5, 50,
    // categories, false) sets page 2, page size 20 and prices 5 to 50, without fast search.
    PlxRequest(PlxOID itemID, int page, int pageSize, int priceMin, int priceMax, List<PlxOID> categoryIDs,
               bool fastSearch)
        : itemID(itemID),
          page(page),
          pageSize(pageSize),
          priceMin(priceMin),
          priceMax(priceMax),
          categoryIDs(std::move(categoryIDs)),
          fastSearch(fastSearch) {}

    PlxOID itemID;
    int page = 0;
    int pageSize = 0;
    int priceMin = 0;
    int priceMax = 0;
    List<PlxOID> categoryIDs;
    bool fastSearch = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> results;
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
