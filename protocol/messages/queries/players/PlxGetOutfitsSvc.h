#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatarOutfit;

struct PlxGetOutfitsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OUTFITS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, PlxOID playerID) : playerAvatarID(playerAvatarID), playerID(playerID) {}

    PlxOID playerAvatarID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatarOutfit>> playerAvatarOutfits;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
