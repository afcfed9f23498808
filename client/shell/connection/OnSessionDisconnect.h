#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Shows the player what the session root reports about the connection and about inactivity. The root calls the
/// operations by name.
class OnSessionDisconnect : public BaseController {
 public:
  static void Describe(Type<OnSessionDisconnect>& type);

  /// The connection has dropped and is being retried.
  void ConnectionLost();
  void ConnectionRestored();
  /// The connection is gone for good.
  void SystemMessage();
  void ProcessInactivityTimeout();
  void Logout();

  void OnDestroy() override { RemoveIndicator(); }

 private:
  static bool IsSignedIn();
  void RemoveIndicator();

  Weak<SceneObject> connectionLost;
};

}  // namespace pelluna
