/*
 * Carries a parent's password, names, email address and phone number as encrypted strings; the
 * response adds no fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxEncryptedString;

struct PlxUpdateParentAccountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PARENT_ACCOUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // All five parameters have the same type, so the compiler cannot catch a wrong order. The
    // email address follows the names here, while PlxRegisterParentSvc puts it before them.
    PlxRequest(Ref<PlxEncryptedString> password, Ref<PlxEncryptedString> firstName, Ref<PlxEncryptedString> lastName,
               Ref<PlxEncryptedString> emailAddress, Ref<PlxEncryptedString> phoneNumber)
        : password(std::move(password)),
          firstName(std::move(firstName)),
          lastName(std::move(lastName)),
          emailAddress(std::move(emailAddress)),
          phoneNumber(std::move(phoneNumber)) {}

    Ref<PlxEncryptedString> password;
    Ref<PlxEncryptedString> firstName;
    Ref<PlxEncryptedString> lastName;
    Ref<PlxEncryptedString> emailAddress;
    Ref<PlxEncryptedString> phoneNumber;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
