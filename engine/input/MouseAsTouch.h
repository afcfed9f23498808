#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Makes the mouse a touch (`Input::SetMouseActsAsTouch`) while it is enabled, for a scene whose controls read only
/// touches, and puts back what was set before when it goes.
class MouseAsTouch : public Component {
 public:
  static void Describe(Type<MouseAsTouch>& type);
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool before = false;
};

}  // namespace pelluna
