#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

/// The client does not send it.
struct PlxRemoveParentChildAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_PARENT_CHILD_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID childID, Ref<PlxEncryptedString> childUserName, Ref<PlxEncryptedString> childPassword)
        : childID(childID), childUserName(std::move(childUserName)), childPassword(std::move(childPassword)) {}

    PlxOID childID;
    Ref<PlxEncryptedString> childUserName;
    Ref<PlxEncryptedString> childPassword;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
