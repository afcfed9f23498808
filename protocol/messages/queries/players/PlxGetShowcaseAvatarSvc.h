#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAvatarShowcase;

struct PlxGetShowcaseAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SHOWCASE_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerAvatarID) : playerAvatarID(playerAvatarID) {}

    PlxOID playerAvatarID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxAvatarShowcase> showcase;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
