/*
 * Fetches item categories with a request that adds no fields to its base; the response brings them
 * back as one list of refs, without paging.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxItemCategory;

/// The client does not send it.
struct PlxGetAllItemCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_ITEMCATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> itemCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
