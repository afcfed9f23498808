/*
 * Asks for the items of one village, with an optional page and page size. The reply carries the
 * items and optional paging figures.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxVillageItem;

/// The client does not send it.
struct PlxListVillageItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_VILLAGE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID villageID, std::optional<int> page, std::optional<int> pageSize)
        : villageID(villageID), page(page), pageSize(pageSize) {}

    PlxOID villageID;
    // Empty means that no page was given, which is not the same as page 0. A request built from
    // (id, std::nullopt, 20) names a size but no page.
    std::optional<int> page;
    std::optional<int> pageSize;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillageItem>> villageItems;
    std::optional<int> page;
    // Test for a value before reading it: an absent count is not a count of zero.
    std::optional<int> pageCount;
    std::optional<int> totalCount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
