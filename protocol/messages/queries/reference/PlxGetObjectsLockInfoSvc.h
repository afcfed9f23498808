/*
 * Asks whether one object is locked, by its id; the answer is a single flag without further
 * details.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxGetObjectsLockInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OBJECTS_LOCK_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID objectID) : objectID(objectID) {}

    PlxOID objectID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts as false, so a response that was not filled in reads as unlocked.
    bool locked = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
