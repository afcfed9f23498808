#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Turns its object about the vertical towards where the pointer is from the middle of the screen.
class FaceMouse : public Component {
 public:
  static void Describe(Type<FaceMouse>& type);

  void Update() override;

 private:
  bool doLerp = false;
  float yOffset = 0;
  float lerpStrength = 5;
};

}  // namespace pelluna
