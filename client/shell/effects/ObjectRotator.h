#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Turns a model that is on show slowly about its upward axis.
class ObjectRotator : public Component {
 public:
  static void Describe(Type<ObjectRotator>& type);

  void Update() override;

  /// Degrees a second.
  float speed = 20;
};

}  // namespace pelluna
