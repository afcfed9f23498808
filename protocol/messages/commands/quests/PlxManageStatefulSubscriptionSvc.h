/*
 * Links a player quest to a pet by sending their two ids; the answer adds no fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxManageStatefulSubscriptionSvc : PlxClientService {
  // The constant's name ends in a plural while the struct's is singular, which matters when
  // searching for one from the other.
  static constexpr int kType = PlxUserMessageTypes::MANAGE_STATEFUL_SUBSCRIPTIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID fromID, PlxOID toID) : fromID(fromID), toID(toID) {}

    PlxOID fromID;  // the player quest
    PlxOID toID;    // the pet

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
