/*
 * Makes one of the player's pets the current one by its id, and gets the active pet back as an
 * object.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;

struct PlxSetCurrentPlayerAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_CURRENT_PLAYER_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerAvatarId) : playerAvatarId(playerAvatarId) {}

    PlxOID playerAvatarId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // A full pet object rather than a flag, unlike the answer of PlxSetCurrentOutfitSvc.
    Ref<PlxPlayerAvatar> activePlayerAvatar;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
