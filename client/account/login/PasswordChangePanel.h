#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace pelluna {

class InputField;
class SessionContext;

/// Asks for a new password when the server will not take the old one any longer.
class PasswordChangePanel : public Component {
 public:
  static void Describe(Type<PasswordChangePanel>& type);

  /// The callback runs when the panel is done with the session, whatever came of it.
  void Initialize(Weak<SessionContext> context, const String& userName, CallbackDelegate<Weak<SessionContext>> onDone);
  void OnChangeClicked();
  void OnCancelClicked() { Close(); }
  /// Tells the player what is wrong, if anything.
  bool ValidatePassword();
  void ClearFields();

 private:
  Promise<> Change();
  void Close();

  Weak<InputField> password;
  Weak<InputField> passwordNew;
  Weak<InputField> passwordConfirm;
  Weak<SessionContext> sessionContext;
  String username;
  CallbackDelegate<Weak<SessionContext>> callback;
  bool changing = false;
};

}  // namespace pelluna
