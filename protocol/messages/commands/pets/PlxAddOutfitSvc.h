#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAddOutfitSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_OUTFIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarId, int16_t outfitNo) : playerAvatarId(playerAvatarId), outfitNo(outfitNo) {}

    PlxOID playerAvatarId;  // the pet whose outfits the service holds
    int16_t outfitNo = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerAvatarOutfitId;  // the new outfit's id
    int16_t outfitNo = 0;         // its number as the server assigned it

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
