/*
 * A message whose request is PlxExternalSiteMapRequest unchanged and whose answer is a single
 * success flag.
 */
#pragma once

#include "protocol/messages/commands/parents/PlxExternalSiteMapRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateTokenPlayerExternalSiteMapSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_TOKEN_PLAYER_EXTERNAL_SITE_MAP;

  // Declares no Fields of its own, so a change to the base's field list changes this message too.
  struct PlxRequest : PlxExternalSiteMapRequest {
    using PlxExternalSiteMapRequest::PlxExternalSiteMapRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool success = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
