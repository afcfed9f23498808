#pragma once

#include "client/account/options/BaseOptionsController.h"

namespace pelluna {

class InputField;

/// The options of the login screen.
class LoginOptions : public BaseOptionsController {
 public:
  static void Describe(Type<LoginOptions>& type);

  void UseRecoveryKey();
  // Both ask first. Their buttons are for testers, and hidden.
  void ClearCache();
  void ClearCredentials();

  void Start() override;

 private:
  void OnYesClear(bool yes);
  void OnYesReset(bool yes);

  Weak<InputField> recoveryKey;
  Weak<SceneObject> resetCacheButton;
  Weak<SceneObject> resetGameButton;
};

}  // namespace pelluna
