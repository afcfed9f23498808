#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

struct PlxGetItemCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_ITEMCATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> itemCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
