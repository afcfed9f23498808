#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Makes a window bounce open and shut.
class WindowShake : public Component {
 public:
  static void Describe(Type<WindowShake>& type);

  void Grow();
  /// Ends with the object switched off.
  void Shrink();
  void OnEnable() override { Grow(); }
};

}  // namespace pelluna
