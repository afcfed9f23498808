/*
 * Carries a player id and the Facebook user id to link it to; the response adds no fields of its
 * own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxLinkFacebookAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LINK_FACEBOOK_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, String facebookUserID)
        : playerID(playerID), facebookUserID(std::move(facebookUserID)) {}

    PlxOID playerID;
    // The outside id is kept as text, while the player is named by a PlxOID.
    String facebookUserID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
