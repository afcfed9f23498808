/*
 * Carries the player id whose Facebook link is to go; the response adds no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUnlinkFacebookAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UNLINK_FACEBOOK_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    // The Facebook user id that PlxLinkFacebookAccountSvc carries is not part of this request.
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
