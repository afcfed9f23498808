#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxPreFilterNameCheckAvailabilitySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PRE_FILTER_NAME_CHECK_AVAILABILITY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String filterString) : filterString(std::move(filterString)) {}

    String filterString;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String filterString;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
