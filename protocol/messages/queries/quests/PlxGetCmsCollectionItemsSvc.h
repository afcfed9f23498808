#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxCollectionItem;

/// The client does not send it.
struct PlxGetCmsCollectionItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_COLLECTION_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID collectionID) : collectionID(collectionID) {}

    PlxOID collectionID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCollectionItem>> collectionItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
