#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetStatefulInstanceSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_STATEFUL_INSTANCE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String templateHierarchy) : templateHierarchy(std::move(templateHierarchy)) {}

    String templateHierarchy;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID statefulInstanceID;
    PlxOID statefulTemplateID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
