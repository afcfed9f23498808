#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxOtherPlayerDetails;

/// The client does not send it.
struct PlxGetOtherPlayerDetailsListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OTHER_PLAYER_DETAILS_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> playerIDs) : playerIDs(std::move(playerIDs)) {}

    List<PlxOID> playerIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOtherPlayerDetails>> playerDetailsList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
