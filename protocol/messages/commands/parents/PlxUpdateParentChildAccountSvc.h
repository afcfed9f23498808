/*
 * Updates a child account by id, taking its password and nickname as PlxEncryptedString handles
 * plus an open chat flag, and brings a player account back in the answer.
 */
#pragma once

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;
class PlxPlayerAccount;

struct PlxUpdateParentChildAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PARENT_CHILD_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both handles are taken by value and moved into the fields. They share one type, so a call
    // with password and nickname swapped still compiles.
    PlxRequest(PlxOID childID, Ref<PlxEncryptedString> password, Ref<PlxEncryptedString> nickname, bool allowOpenChat)
        : childID(childID),
          password(std::move(password)),
          nickname(std::move(nickname)),
          allowOpenChat(allowOpenChat) {}

    PlxOID childID;
    Ref<PlxEncryptedString> password;
    Ref<PlxEncryptedString> nickname;
    bool allowOpenChat = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAccount> playerAccount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
