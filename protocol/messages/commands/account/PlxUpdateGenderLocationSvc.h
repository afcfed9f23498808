#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxUpdateGenderLocationSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String gender, PlxOID geographicalLolocationID)
        : gender(std::move(gender)), geographicalLolocationID(geographicalLolocationID) {}

    String gender;
    PlxOID geographicalLolocationID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
