/*
 * Reads the user name and password from the two input fields at each call and keeps no copy, so
 * the fields must still exist when the caller asks.
 */
#include "client/shell/dialogs/DeleteAccountController.h"

#include "engine/ui/controls/InputField.h"

namespace pelluna {

PELLUNA_COMPONENT(DeleteAccountController);

void DeleteAccountController::Describe(Type<DeleteAccountController>& type) {
  type.Field("userName", &DeleteAccountController::userName).Field("password", &DeleteAccountController::password);
}

String DeleteAccountController::GetUserName() const { return userName->Text(); }

String DeleteAccountController::GetPassword() const { return password->Text(); }

}  // namespace pelluna
