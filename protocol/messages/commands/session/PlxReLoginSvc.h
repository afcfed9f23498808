#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

/// Resumes a signed-in session on a new connection.
struct PlxReLoginSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RELOGIN;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID sessionId, int64_t originalConversationId, Ref<PlxEncryptedString> loginName,
               Ref<PlxEncryptedString> token)
        : sessionId(sessionId),
          originalConversationId(originalConversationId),
          loginName(std::move(loginName)),
          token(std::move(token)) {}

    PlxOID sessionId;                    // the login answer's sessionID
    int64_t originalConversationId = 0;  // the login answer's conversationID
    Ref<PlxEncryptedString> loginName;   // the encrypted user name of the stored login answer
    Ref<PlxEncryptedString> token;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
