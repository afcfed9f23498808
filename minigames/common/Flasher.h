#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Shows two objects by turns, or one on and off when there is no second: a flapping bird, a blinking hint.
class Flasher : public Component {
 public:
  static void Describe(Type<Flasher>& type);
  void Start() override;
  void Update() override;

 private:
  Weak<SceneObject> first;
  Weak<SceneObject> second;
  /// Seconds each one shows.
  float interval = 0.5f;
  float time = 0.5f;
};

}  // namespace pelluna
