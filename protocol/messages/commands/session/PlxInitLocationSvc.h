#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerHome;
class PlxVillage;
class PlxZoneInstance;

/// The answer of PlxInitLocationSvc, outside it so that a header can declare it.
struct PlxInitLocationSvcResponse : PlxClientService::PlxResponse {
  Ref<PlxZoneInstance> zoneInstance;
  Ref<PlxVillage> village;
  Ref<PlxPlayerHome> home;
  String syncServerToken;
  String syncServerIP;
  int syncServerPort = 0;

  void Fields(Wire& wire) override;
};

/// Enters a zone or a home. The answer says which sync server to sign in to.
struct PlxInitLocationSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::INIT_LOCATION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID locID, List<PlxOID> playerVillagerIds)
        : locID(locID), playerVillagerIds(std::move(playerVillagerIds)) {}

    PlxOID locID;  // the zone, or the player's home
    List<PlxOID> playerVillagerIds;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxInitLocationSvcResponse;
};

}  // namespace pelluna
