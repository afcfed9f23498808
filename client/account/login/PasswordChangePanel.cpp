/*
 * Checks a new password on the device, sends it to the account service together with the current
 * one, and then gives control back through a callback. Initialize has to come first, because it
 * supplies the session, user name and callback that the later steps use. A click on change leads
 * through validation to an asynchronous request, while cancelling goes directly to Close. Both
 * routes end there, with the fields emptied and the panel hidden.
 */
#include "client/account/login/PasswordChangePanel.h"

#include "client/services/account/PublicServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/controls/InputField.h"

namespace pelluna {
namespace {

constexpr int kShortestPassword = 8;

/// None for a good password.
String FaultOf(const String& current, const String& chosen, const String& confirmation) {
  const bool hasDigit = chosen.View().find_first_of("0123456789") != std::string_view::npos;
  // The first broken rule decides the message. "passw0r" has a digit but only 7 characters and is
  // refused, while "passw0rd" passes with 8.
  if (!hasDigit || chosen.Length() < kShortestPassword)
    return "Password must be at least 8 characters long with 1 number.";
  if (chosen != confirmation) return "New password and confirmation password do not match.";
  if (chosen == current) return "Your new password and old password cannot be the same.";
  // None, not an empty string, means success; ValidatePassword tests for exactly that.
  return nullptr;
}

}  // namespace

PELLUNA_COMPONENT(PasswordChangePanel);

void PasswordChangePanel::Describe(Type<PasswordChangePanel>& type) {
  using Self = PasswordChangePanel;
  type.Field("password", &Self::password).Field("passwordNew", &Self::passwordNew);
  type.Field("passwordConfirm", &Self::passwordConfirm);
  type.Operation("OnChangeClicked", &Self::OnChangeClicked).Operation("OnCancelClicked", &Self::OnCancelClicked);
}

void PasswordChangePanel::Initialize(Weak<SessionContext> context, const String& userName,
                                     CallbackDelegate<Weak<SessionContext>> onDone) {
  sessionContext = context;
  username = userName;
  callback = std::move(onDone);
}

void PasswordChangePanel::OnChangeClicked() {
  // While a request is pending, a further click neither validates nor sends anything.
  if (!changing && ValidatePassword()) Change();
}

bool PasswordChangePanel::ValidatePassword() {
  const String fault = FaultOf(password->Text(), passwordNew->Text(), passwordConfirm->Text());
  if (!fault.IsNone()) SystemMessageManager::Tell("Password Invalid!", fault);
  return fault.IsNone();
}

void PasswordChangePanel::ClearFields() {
  for (const auto& field : {password, passwordNew, passwordConfirm}) field->SetText("");
}

Promise<> PasswordChangePanel::Change() {
  changing = true;
  const auto service = sessionContext->GetService<PublicServices>();
  if (co_await service->ChangePassword(username, password->Text(), passwordNew->Text()).Succeeds()) {
    SystemMessageManager::Tell("Password Changed!", "Your password has been updated.");
  } else {
    SystemMessageManager::Tell("Password Error!", "Your password has not been updated.");
  }
  // The panel is only hidden, not destroyed, so the flag must be cleared for its next use.
  changing = false;
  Close();
}

void PasswordChangePanel::Close() {
  ClearFields();
  Object()->SetActive(false);
  // The member is emptied before the call. A second Close therefore finds no callback, and one
  // that calls Initialize again does not have its new callback wiped afterwards.
  if (const auto done = std::exchange(callback, {})) done(sessionContext);
}

}  // namespace pelluna
