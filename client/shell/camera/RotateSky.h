#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Lets the clouds drift.
class RotateSky : public Component {
 public:
  static void Describe(Type<RotateSky>& type);

  void Update() override;
  void OnDestroy() override;

 private:
  /// Degrees a second.
  float RotationSpeed = 1.25f;
};

}  // namespace pelluna
