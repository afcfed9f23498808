#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

struct PlxChangePasswordSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CHANGE_PASSWORD;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> userName, Ref<PlxEncryptedString> oldPassword,
               Ref<PlxEncryptedString> newPassword, PlxOID languageLocalePairID)
        : userName(std::move(userName)),
          oldPassword(std::move(oldPassword)),
          newPassword(std::move(newPassword)),
          languageLocalePairID(languageLocalePairID) {}

    Ref<PlxEncryptedString> userName;
    Ref<PlxEncryptedString> oldPassword;
    Ref<PlxEncryptedString> newPassword;
    PlxOID languageLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
