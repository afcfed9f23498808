/*
 * Claims a surprise by its id. The response answers with a player-specific id and the list of
 * awards, so the id sent and the id received are separate fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAssetContainer;

/// The client does not send it.
struct PlxClaimDynamicSurpriseSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLAIM_DYNAMIC_SURPRISE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID dynamicSurpriseID) : dynamicSurpriseID(dynamicSurpriseID) {}

    PlxOID dynamicSurpriseID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerDynamicSurpriseID;
    // An empty list until the response is read in.
    List<Ref<PlxAssetContainer>> awards;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
