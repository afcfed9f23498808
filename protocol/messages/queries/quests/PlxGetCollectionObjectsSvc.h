#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerCollectionObject;

/// The client does not send it.
struct PlxGetCollectionObjectsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_COLLECTION_OBJECTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID collectionID) : collectionID(collectionID) {}

    PlxOID collectionID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerCollectionObject>> playerCollectionObjects;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
