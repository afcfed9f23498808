/*
 * Takes a village ID and gives back a list of plot references. Neither side has paging fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxVillagePlot;

/// The client does not send it.
struct PlxListVillagePlotsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_VILLAGE_PLOTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a lone PlxOID does not pass for this request where a function expects one.
    explicit PlxRequest(PlxOID villageID) : villageID(villageID) {}

    PlxOID villageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillagePlot>> plotList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
