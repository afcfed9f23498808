#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatarImage;

/// The client does not send it.
struct PlxGetAvatarImagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_AVATAR_IMAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> playerAvatarIDs) : playerAvatarIDs(std::move(playerAvatarIDs)) {}

    List<PlxOID> playerAvatarIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatarImage>> playerAvatarImages;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
