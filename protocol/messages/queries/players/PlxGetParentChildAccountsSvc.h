#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAccount;

struct PlxGetParentChildAccountsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PARENT_CHILD_ACCOUNTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID parentID) : parentID(parentID) {}

    PlxOID parentID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAccount>> playerAccounts;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
