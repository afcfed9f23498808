/*
 * Logs a parent in: the request carries encrypted credentials and a language id, and the response
 * a session status, ids, the parent account and the server time. PlxEncryptedString is only
 * declared here, so code that makes the credentials must include its definition.
 */
#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"
#include "protocol/session/PlxSessionStatus.h"

namespace pelluna {

class PlxEncryptedString;
class PlxParentAccount;

struct PlxLoginParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOGIN_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> username, Ref<PlxEncryptedString> password, Ref<PlxEncryptedString> passwordKey,
               PlxOID languageLocalePairID)
        : username(std::move(username)),
          password(std::move(password)),
          passwordKey(std::move(passwordKey)),
          languageLocalePairID(languageLocalePairID) {}

    Ref<PlxEncryptedString> username;
    Ref<PlxEncryptedString> password;
    // Has the same type as password, so the compiler accepts the two swapped; the constructor
    // takes the password first.
    Ref<PlxEncryptedString> passwordKey;
    PlxOID languageLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Unset differs from every status value, so check for a value before comparing.
    std::optional<PlxSessionStatus> status;
    PlxOID sessionID;
    // A 64-bit integer, unlike sessionID, which is a PlxOID.
    int64_t conversationID = 0;
    Ref<PlxParentAccount> parentAccount;
    std::optional<DateTime> currentServerTime;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
