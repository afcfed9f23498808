/*
 * Removes a friend, identified by player id, and says whether a notification goes with it; the
 * reply adds no fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxRemoveFriendSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_FRIEND;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID friendPlayerID, bool sendNotification)
        : friendPlayerID(friendPlayerID), sendNotification(sendNotification) {}

    PlxOID friendPlayerID;  // the friend's player id
    // Off by default, so a notification has to be asked for.
    bool sendNotification = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
