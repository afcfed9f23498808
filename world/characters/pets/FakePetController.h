#pragma once

#include "world/characters/pets/PetController.h"

namespace pelluna {

/// The behaviour of the sleeping figure that stands in for a pet in daycare. It shows no icon and no effects.
class FakePetController : public PetController {
 public:
  void SetBusyStatus(const String&) override {}
  Weak<SceneObject> AddAnimationParticleEffect(const String&, const String&) override { return nullptr; }
};

}  // namespace pelluna
