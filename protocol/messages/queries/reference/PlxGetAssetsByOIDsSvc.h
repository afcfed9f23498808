/*
 * Fetches asset containers for a list of ids in one round trip.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAssetContainer;

/// Answers in the order of the request.
struct PlxGetAssetsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ASSETS_BY_OIDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> oids) : oids(std::move(oids)) {}

    List<PlxOID> oids;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The ids are not repeated beside the containers, so a caller pairs them by the order of its
    // own list or by what the container holds.
    List<Ref<PlxAssetContainer>> assets;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
