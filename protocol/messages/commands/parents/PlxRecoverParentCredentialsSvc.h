/*
 * Carries an encrypted user name and email address with a language id, and answers with a parent
 * account.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;
class PlxParentAccount;

struct PlxRecoverParentCredentialsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RECOVER_PARENT_CREDENTIALS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The user name and email address share a type, so only their order tells them apart. The
    // constructor does not check that either one is given.
    PlxRequest(Ref<PlxEncryptedString> username, Ref<PlxEncryptedString> emailAddress, PlxOID langLocalePairID)
        : username(std::move(username)), emailAddress(std::move(emailAddress)), langLocalePairID(langLocalePairID) {}

    Ref<PlxEncryptedString> username;
    Ref<PlxEncryptedString> emailAddress;
    PlxOID langLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Held by Ref to a type only declared here; include its definition before reading the account.
    Ref<PlxParentAccount> parentAccount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
