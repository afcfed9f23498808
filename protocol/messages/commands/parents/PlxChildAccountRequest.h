#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

/// The body of a call about a child's account, named by its id and confirmed by its name and password.
struct PlxChildAccountRequest : PlxClientService::PlxRequest {
  PlxChildAccountRequest() = default;
  PlxChildAccountRequest(PlxOID childID, Ref<PlxEncryptedString> childUserName, Ref<PlxEncryptedString> childPassword)
      : childID(childID), childUserName(std::move(childUserName)), childPassword(std::move(childPassword)) {}

  PlxOID childID;
  Ref<PlxEncryptedString> childUserName;
  Ref<PlxEncryptedString> childPassword;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
