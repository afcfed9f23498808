/*
 * Registers a parent: the request carries the login name, password, contact details and a language
 * id, and the response a parent account. The texts are encrypted strings except for the country.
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

struct PlxRegisterParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REGISTER_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first five parameters have the same type, so a swap among them compiles. Their order
    // matches the members and the list in Fields; keep all three alike when adding a field.
    PlxRequest(Ref<PlxEncryptedString> name, Ref<PlxEncryptedString> password, Ref<PlxEncryptedString> emailAddress,
               Ref<PlxEncryptedString> firstName, Ref<PlxEncryptedString> lastName, String country,
               Ref<PlxEncryptedString> phoneNumber, PlxOID languageLocalePairID)
        : name(std::move(name)),
          password(std::move(password)),
          emailAddress(std::move(emailAddress)),
          firstName(std::move(firstName)),
          lastName(std::move(lastName)),
          country(std::move(country)),
          phoneNumber(std::move(phoneNumber)),
          languageLocalePairID(languageLocalePairID) {}

    Ref<PlxEncryptedString> name;
    Ref<PlxEncryptedString> password;
    Ref<PlxEncryptedString> emailAddress;
    Ref<PlxEncryptedString> firstName;
    Ref<PlxEncryptedString> lastName;
    // A plain String that stands between encrypted ones, so a call that shifts the arguments by
    // one here is likely to fail to compile.
    String country;
    Ref<PlxEncryptedString> phoneNumber;
    PlxOID languageLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxParentAccount> parentAccount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
