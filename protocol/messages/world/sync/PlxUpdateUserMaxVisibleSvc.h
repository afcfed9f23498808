/*
 * Pairs a user's id with one number, `maxVisible`, under its own sync message type. A default
 * request carries 0, and the answer adds no fields.
 */
#pragma once

#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxUpdateUserMaxVisibleSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::UPDATE_USER_MAX_VISIBLE;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID userID, int maxVisible) : userID(userID), maxVisible(maxVisible) {}

    PlxOID userID;
    int maxVisible = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
