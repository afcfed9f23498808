#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerExternalSite;

/// The client does not send it.
struct PlxGetPlayerExternalSiteMapSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_EXTERNAL_SITE_MAP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerId) : playerId(playerId) {}

    PlxOID playerId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerExternalSite>> playerExternalSiteList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
