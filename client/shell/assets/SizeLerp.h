#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Eases its object back to the scale that it had when this was enabled, and then removes itself.
class SizeLerp final : public Component {
 public:
  void OnEnable() override { scaleTarget = Object()->LocalScale(); }
  void Start() override { StartRoutine(Rescale()); }

 private:
  Routine Rescale();

  Vector3 scaleTarget;
};

}  // namespace pelluna
