#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// What a logout button calls.
class LogoutController : public Component {
 public:
  static void Describe(Type<LogoutController>& type);

  /// Leads back to the login screen, or out of the game.
  void Logout(bool onDestroyQuit);
};

}  // namespace pelluna
