#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Has the camera on its object draw the way surfaces face, for its effects.
class CameraDepthMode : public Component {
 public:
  void OnCreate() override;
};

}  // namespace pelluna
