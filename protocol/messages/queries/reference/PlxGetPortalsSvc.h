/*
 * Fetches the portals that start from a given zone and building.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPortal;

struct PlxGetPortalsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PORTALS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both parameters are PlxOIDs, so the compiler does not notice if they are swapped; the zone
    // comes first and the building second.
    PlxRequest(PlxOID fromZoneID, PlxOID fromBuildingID) : fromZoneID(fromZoneID), fromBuildingID(fromBuildingID) {}

    PlxOID fromZoneID;
    PlxOID fromBuildingID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPortal>> portals;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
