#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxLinkFacebookAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LINK_FACEBOOK_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, String facebookUserID)
        : playerID(playerID), facebookUserID(std::move(facebookUserID)) {}

    PlxOID playerID;
    String facebookUserID;

    void Fields(Wire& wire) override { wire(playerID, facebookUserID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
