#pragma once

#include "core/math/Matrix4.h"
#include "core/math/Rect.h"

namespace pelluna {

class Camera;

/// A standpoint from which one picture is drawn.
struct View {
  /// None for the overlay and for blits.
  const Camera* camera = nullptr;
  Vector3 position{};
  Quaternion rotation{};
  Matrix4 viewProjection{};
  bool orthographic = true;
  /// In pixels of the target.
  Rect viewport{};
  /// One bit for each layer that is drawn.
  int cullingMask = -1;
};

}  // namespace pelluna
