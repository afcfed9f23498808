#pragma once

#include "core/diagnostics/Failure.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Lets the player's pet cheer or sulk along with a game.
class ArcadePet : public Component {
 public:
  void PetPositiveReaction() { NotBuiltYet("pets that watch games"); }
  void PetNegativeReaction() { NotBuiltYet("pets that watch games"); }
};

}  // namespace pelluna
