#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Keeps copies of one animation from moving in step.
class AnimationStartRandomTime : public Component {
 public:
  void OnEnable() override;
};

}  // namespace pelluna
