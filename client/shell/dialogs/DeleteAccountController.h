#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"

namespace pelluna {

class InputField;

/// Asks for the user name and the password before an account is deleted.
class DeleteAccountController : public OkCancelUIScript {
 public:
  static void Describe(Type<DeleteAccountController>& type);

  String GetUserName() const;
  String GetPassword() const;

 private:
  Weak<InputField> userName;
  Weak<InputField> password;
};

}  // namespace pelluna
