/*
 * Carries a village template's ID and an open flag in the request, and the ID of a village in the
 * reply.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxCreatePrivateVillageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_PRIVATE_VILLAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID villageTemplateID, bool isOpen) : villageTemplateID(villageTemplateID), isOpen(isOpen) {}

    PlxOID villageTemplateID;
    // False until set, so a request made with the default constructor asks for a village that is
    // not open.
    bool isOpen = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID villageID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
