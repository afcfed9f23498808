/*
 * Sends one pet to daycare by its id and gets a pet object back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;

struct PlxSendAvatarToDaycareSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_AVATAR_TO_DAYCARE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a bare id has to be wrapped on purpose before it can be sent.
    explicit PlxRequest(PlxOID playerAvatarID) : playerAvatarID(playerAvatarID) {}

    PlxOID playerAvatarID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAvatar> playerAvatar;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
