/*
 * Fetches item categories with a request that adds no fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxItemCategory;

struct PlxGetItemCategoriesSvc : PlxClientService {
  // The constant says CMS though the record's name does not, so search for both.
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_ITEMCATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> itemCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
