/*
 * Fetches asset containers by id as seen in a public view; the request takes its data, constructor
 * and Fields from PlxPublicByOIDsRequest.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxAssetContainer;

/// The client does not send it.
struct PlxGetPublicAssetsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_ASSETS_BY_OIDS;

  struct PlxRequest : PlxPublicByOIDsRequest {
    using PlxPublicByOIDsRequest::PlxPublicByOIDsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAssetContainer>> assets;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
