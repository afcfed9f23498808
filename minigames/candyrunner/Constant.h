#pragma once

#include "engine/scene/Component.h"
#include "minigames/candyrunner/model/Tuning.h"

namespace pelluna::SweetDash {

/// The candy runner's tuning as the scene stores it: one in the scene, read when a run starts. Each value the scene
/// leaves out keeps the record's initial one.
class Constant : public Component, public Tuning {
 public:
  static void Describe(Type<Constant>& type);
};

}  // namespace pelluna::SweetDash
