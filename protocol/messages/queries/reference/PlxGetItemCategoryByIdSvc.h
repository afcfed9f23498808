/*
 * Looks up one item category by its id and answers with a single ref to it.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItemCategory;

/// The client does not send it.
struct PlxGetItemCategoryByIdSvc : PlxClientService {
  // Belongs to the CMS constants, like that of PlxGetItemCategoriesSvc, though the record's name
  // does not show it.
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_ITEMCATEGORY_BY_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID itemCategoryID) : itemCategoryID(itemCategoryID) {}

    PlxOID itemCategoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxItemCategory> itemCategory;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
