/*
 * Asks to grow one pet, with a flag for a preview, and gets a pet object back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;

struct PlxGrowAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GROW_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, bool preview) : playerAvatarID(playerAvatarID), preview(preview) {}

    PlxOID playerAvatarID;
    // Off unless set, so a request built with the default constructor is not a preview.
    bool preview = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAvatar> playerAvatar;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
