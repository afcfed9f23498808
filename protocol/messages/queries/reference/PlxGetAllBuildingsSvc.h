#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxBuilding;

/// The client does not send it.
struct PlxGetAllBuildingsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_BUILDINGS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID zoneID) : zoneID(zoneID) {}

    PlxOID zoneID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxBuilding>> buildings;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
