/*
 * Defines a message pair that sends a version number and gets back one PlxEula reference.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxEula;

/// The client does not send it.
struct PlxGetEulaSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_EULA;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(int version) : version(version) {}

    // A default-constructed request holds 0 here, not an indeterminate value.
    int version = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxEula> eula;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
