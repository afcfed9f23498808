#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

/// The client does not send it.
struct PlxAdoptPlayerAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADOPT_PLAYER_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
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
