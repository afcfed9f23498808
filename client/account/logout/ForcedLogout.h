#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class SystemMessageServices;

/// Sits on the session root and logs the player out when their account signs in somewhere else.
class ForcedLogout : public BaseController {
 public:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Service_OnForcedLogout(CallbackDelegate<bool> acknowledge);

  Weak<SystemMessageServices> service;
};

}  // namespace pelluna
