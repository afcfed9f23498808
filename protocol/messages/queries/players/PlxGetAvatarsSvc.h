#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAvatar;

struct PlxGetAvatarsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_AVATARS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> avatarIDS) : avatarIDS(std::move(avatarIDS)) {}

    List<PlxOID> avatarIDS;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAvatar>> avatars;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
