#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxGetAvatarItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_AVATAR_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, PlxOID playerID) : playerAvatarID(playerAvatarID), playerID(playerID) {}

    PlxOID playerAvatarID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> avatarItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
