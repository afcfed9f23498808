#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxAvatarAccent;

struct PlxGetPublicAvatarAccentsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_AVATAR_ACCENTS_BY_OIDS;

  struct PlxRequest : PlxPublicByOIDsRequest {
    using PlxPublicByOIDsRequest::PlxPublicByOIDsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAvatarAccent>> accents;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
