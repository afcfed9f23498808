#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxCommunityMazeCriteria;
struct PlxMazeThumbnail;

/// The client does not send it.
struct PlxGetCommunityMazeThumbnailsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_COMMUNITY_MAZE_THUMBNAILS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxCommunityMazeCriteria> searchCriteria) : searchCriteria(std::move(searchCriteria)) {}

    Ref<PlxCommunityMazeCriteria> searchCriteria;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxMazeThumbnail>> thumbnails;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
