#pragma once

#include "engine/scene/Component.h"
#include "minigames/space/model/Tuning.h"

namespace pelluna::StarPlunder {

/// The space hop's tuning as the scene stores it: one in the scene, read when a game starts. The scene may set the
/// screen's size, the angle factors, the kind of the boss bottle and the bottles' radii; the rest keep their values.
class Constants : public Component, public Tuning {
 public:
  static void Describe(Type<Constants>& type);
};

}  // namespace pelluna::StarPlunder
