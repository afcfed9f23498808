/*
 * Chooses the outfit that a pet wears, naming the pet, the outfit's id and the outfit's number,
 * and gets a flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSetCurrentOutfitSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_CURRENT_OUTFIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The pet comes before the outfit; both ids have one type, so only the order separates them.
    PlxRequest(PlxOID playerAvatarId, PlxOID playerAvatarOutfitId, int16_t outfitNo)
        : playerAvatarId(playerAvatarId), playerAvatarOutfitId(playerAvatarOutfitId), outfitNo(outfitNo) {}

    PlxOID playerAvatarId;
    PlxOID playerAvatarOutfitId;
    int16_t outfitNo = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
