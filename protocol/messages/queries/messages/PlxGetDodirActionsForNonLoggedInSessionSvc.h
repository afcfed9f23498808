/*
 * Defines a message pair whose request carries one player id and whose answer carries a list of
 * PlxDodirAction references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxDodirAction;

/// The client does not send it.
struct PlxGetDodirActionsForNonLoggedInSessionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_DODIR_ACTIONS_FOR_NONLOGGED_INSESSION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a bare PlxOID is not turned into a request by accident.
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxDodirAction>> dodirActions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
