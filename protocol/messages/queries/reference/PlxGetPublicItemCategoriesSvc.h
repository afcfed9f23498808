/*
 * Fetches item categories as seen in a public view but without ids, so the request builds on
 * PlxPublicViewRequest and its inherited constructor takes six values.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxItemCategory;

/// The client does not send it.
struct PlxGetPublicItemCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_ITEM_CATEGORIES;

  struct PlxRequest : PlxPublicViewRequest {
    using PlxPublicViewRequest::PlxPublicViewRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> itemCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
