#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

struct PlxRecoverUserSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RECOVER_USER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> verificationKey, Ref<PlxEncryptedString> password, PlxOID langLocalePairID)
        : verificationKey(std::move(verificationKey)),
          password(std::move(password)),
          langLocalePairID(langLocalePairID) {}

    Ref<PlxEncryptedString> verificationKey;
    Ref<PlxEncryptedString> password;
    PlxOID langLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String loginID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
