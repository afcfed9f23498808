#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayer;
class PlxPlayerAccount;
class PlxPlayerAvatar;

/// The client does not send it.
struct PlxRegistrationRecordSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REGISTRATION_RECORD;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String kraToken, int64_t playerID) : kraToken(std::move(kraToken)), playerID(playerID) {}

    String kraToken;
    int64_t playerID = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayer> player;
    Ref<PlxPlayerAccount> playerAccount;
    List<Ref<PlxPlayerAvatar>> playerAvatars;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
