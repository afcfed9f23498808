/*
 * Fetches zones by a list of ids, where PlxGetAllZonesSvc takes none.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxZone;

struct PlxGetZonesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ZONES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> zoneIDS) : zoneIDS(std::move(zoneIDS)) {}

    // May be empty, as in a default-made request; this record neither rejects that nor gives it a
    // special meaning.
    List<PlxOID> zoneIDS;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxZone>> zones;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
