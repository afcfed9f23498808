#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAvatarAdoptionItem;

/// The client does not send it.
struct PlxGetAdoptionObjectsByAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ADOPTION_OBJECTS_BY_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID avatarId) : avatarId(avatarId) {}

    PlxOID avatarId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAvatarAdoptionItem>> avatarAdoptionItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
