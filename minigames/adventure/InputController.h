#pragma once

#include "engine/scene/Component.h"

namespace pelluna::PinselAdventure {

class PinselController;

/// Turns the press and release of the primary pointer into the character's charging and jumping.
class InputController : public Component {
 public:
  static void Describe(Type<InputController>& type);
  void OnCreate() override;
  void Update() override;

  Weak<PinselController> targetController;
  /// Switched by the game view; apart from the component's own switch.
  bool enabled = false;
};

}  // namespace pelluna::PinselAdventure
