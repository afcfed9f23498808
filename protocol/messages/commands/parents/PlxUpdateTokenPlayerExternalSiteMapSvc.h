#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateTokenPlayerExternalSiteMapSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_TOKEN_PLAYER_EXTERNAL_SITE_MAP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerId, String siteName, String sitePlayerId, String token)
        : playerId(playerId),
          siteName(std::move(siteName)),
          sitePlayerId(std::move(sitePlayerId)),
          token(std::move(token)) {}

    PlxOID playerId;
    String siteName;
    String sitePlayerId;
    String token;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool success = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
