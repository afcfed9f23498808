#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxUpdateGenderLocationSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String gender, PlxOID geographicalLolocationID)
        : gender(std::move(gender)), geographicalLolocationID(geographicalLolocationID) {}

    String gender;
    PlxOID geographicalLolocationID;

    void Fields(Wire& wire) override { wire(gender, geographicalLolocationID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override { wire(isUpdated); }
  };
};

}  // namespace pelluna
