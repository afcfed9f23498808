/*
 * Asks for one village by its ID, and the reply holds a single reference to it.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxVillage;

/// The client does not send it.
struct PlxVillageInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::VILLAGE_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID villageID) : villageID(villageID) {}

    PlxOID villageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // PlxVillage is only declared in this header, so include its own header before reading the
    // members.
    Ref<PlxVillage> village;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
