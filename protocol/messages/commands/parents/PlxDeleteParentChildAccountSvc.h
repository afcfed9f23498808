/*
 * Names a child's account through the shared PlxChildAccountRequest and answers with a player
 * account.
 */
#pragma once

#include "protocol/messages/commands/parents/PlxChildAccountRequest.h"

namespace pelluna {

class PlxPlayerAccount;

struct PlxDeleteParentChildAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DELETE_PARENT_CHILD_ACCOUNT;

  struct PlxRequest : PlxChildAccountRequest {
    using PlxChildAccountRequest::PlxChildAccountRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // This sets the message apart from PlxRemoveParentChildAccountSvc, whose request has the same
    // fields but whose response adds none.
    Ref<PlxPlayerAccount> playerAccount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
