/*
 * Sends a whole pet object rather than an id and receives a pet object in return.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// The header only holds handles to the pet, so a declaration is enough; PetsFields.cpp includes
// the full type.
class PlxPlayerAvatar;

/// The client does not send it.
struct PlxAdoptPlayerAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADOPT_PLAYER_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a pet handle does not turn into a request by accident.
    explicit PlxRequest(Ref<PlxPlayerAvatar> original) : original(std::move(original)) {}

    Ref<PlxPlayerAvatar> original;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAvatar> copy;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
