#pragma once

#include "client/session/ServiceManager.h"
#include "protocol/model/pets/PlxAvatarShowcase.h"

namespace pelluna {

/// Bred babies on show, each with its parents.
class ShowcaseServices : public ServiceManager {
 public:
  Promise<Ref<PlxAvatarShowcase>> GetPlayerAvatarShowcase(PlxOID playerAvatarId);
};

}  // namespace pelluna
