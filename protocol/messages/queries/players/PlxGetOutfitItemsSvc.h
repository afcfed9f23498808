#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxGetOutfitItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OUTFIT_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarOutfitID, PlxOID playerID)
        : playerAvatarOutfitID(playerAvatarOutfitID), playerID(playerID) {}

    PlxOID playerAvatarOutfitID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> outfitItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
