#pragma once

#include "client/shell/loaders/BaseLoader.h"

namespace pelluna {

/// Signs out, returns to the login scene, and takes the session root with it when it goes. Then the logout resets
/// run, so that the next player starts as clean as the first.
class LogoutLoader final : public BaseLoader {
 public:
  void Start() override;
  void OnDestroy() override;

  /// Ends the program afterwards.
  bool onDestroyQuit = false;
  /// For a connection that is gone, or an account that is in use elsewhere.
  bool skipServerCalls = false;

 private:
  Promise<> Leave();
  Promise<> SavePetPosition();
  void FadeOutSounds() override {}
};

}  // namespace pelluna
