#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxDynamicSurprise;

/// The client does not send it.
struct PlxGetDynamicSurprisesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_DYNAMIC_SURPRISE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID zoneId) : zoneId(zoneId) {}

    PlxOID zoneId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxDynamicSurprise>> dynamicSurprises;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
