#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a call that links a player to an account on another site, or renews the link's token.
struct PlxExternalSiteMapRequest : PlxClientService::PlxRequest {
  PlxExternalSiteMapRequest() = default;
  PlxExternalSiteMapRequest(PlxOID playerId, String siteName, String sitePlayerId, String token)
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

}  // namespace pelluna
