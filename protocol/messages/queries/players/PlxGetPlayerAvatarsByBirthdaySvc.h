#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerAvatar;

/// The client does not send it.
struct PlxGetPlayerAvatarsByBirthdaySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_AVATARS_BY_BIRTHDAY;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatar>> avatars;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
