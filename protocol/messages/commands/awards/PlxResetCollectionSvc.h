/*
 * Resets a collection that is named by a plain object id.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxResetCollectionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RESET_COLLECTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID objectID) : objectID(objectID) {}

    PlxOID objectID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The outcome flag has the same name as in the drop message, though here it answers a reset;
    // it starts false.
    bool isDropped = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
