/*
 * Resolves a SKU string to an object: the response gives both the object's id and a ref to an
 * asset container.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAssetContainer;

/// The client does not send it.
struct PlxGetObjectFromSKUSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OBJECT_FROM_SKU;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String sku) : sku(std::move(sku)) {}

    String sku;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID objectID;
    // The type is only declared here, so code that looks inside it must include its definition.
    Ref<PlxAssetContainer> assetContainer;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
