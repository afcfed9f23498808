/*
 * Fetches items by id as seen in a public view; the request is PlxPublicByOIDsRequest under a new
 * name, and the response one list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxItem;

struct PlxGetPublicItemsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_ITEMS_BY_OIDS;

  struct PlxRequest : PlxPublicByOIDsRequest {
    using PlxPublicByOIDsRequest::PlxPublicByOIDsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItem>> items;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
