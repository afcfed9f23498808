#pragma once

#include "client/session/ServiceManager.h"

namespace pelluna {

/// Changes the signed-in parent's own details. The parents' screen makes its own.
class ParentServices : public ServiceManager {
 public:
  Promise<bool> UpdatePlayerAccountDetails(String password, String firstName, String lastName, String email,
                                           String phoneNumber);
};

}  // namespace pelluna
