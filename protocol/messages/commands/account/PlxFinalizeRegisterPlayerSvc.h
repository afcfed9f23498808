#pragma once

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;
class PlxPlayerInfoTO;

struct PlxFinalizeRegisterPlayerSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FINALIZE_REGISTER_PLAYER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> oldUserName, Ref<PlxEncryptedString> newUserName,
               Ref<PlxEncryptedString> oldPassword, Ref<PlxEncryptedString> newPassword,
               Ref<PlxEncryptedString> newWorldName, Ref<PlxEncryptedString> nickname)
        : oldUserName(std::move(oldUserName)),
          newUserName(std::move(newUserName)),
          oldPassword(std::move(oldPassword)),
          newPassword(std::move(newPassword)),
          newWorldName(std::move(newWorldName)),
          nickname(std::move(nickname)) {}

    Ref<PlxEncryptedString> oldUserName;
    Ref<PlxEncryptedString> newUserName;
    Ref<PlxEncryptedString> oldPassword;
    Ref<PlxEncryptedString> newPassword;
    Ref<PlxEncryptedString> newWorldName;
    Ref<PlxEncryptedString> nickname;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerInfoTO> playerInfo;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
