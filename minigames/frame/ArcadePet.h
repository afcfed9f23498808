#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "engine/scene/Component.h"

namespace pelluna {

class PetBaseController;

/// Lets the pet in the portrait cheer and sulk along with a game. Without a portrait it does nothing.
class ArcadePet : public Component {
 public:
  void PetPositiveReaction();
  void PetNegativeReaction();
  void PetExcitedReaction();
  void PetAnimationAccent(AnimationAccent accent);
  void SetAnimationState(AnimationState state);

 private:
  bool FindPet();

  Weak<PetBaseController> controller;
};

}  // namespace pelluna
