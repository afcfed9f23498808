#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSetBraceletsArmOrderSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_BRACELETS_ARM_ORDER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> orderedBraceletStems) : orderedBraceletStems(std::move(orderedBraceletStems)) {}

    List<PlxOID> orderedBraceletStems;  // the bracelets in their order on the arm

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
