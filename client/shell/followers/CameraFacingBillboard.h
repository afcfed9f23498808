#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Always shows its face to the main camera.
class CameraFacingBillboard : public Component {
 public:
  void Update() override;
};

}  // namespace pelluna
