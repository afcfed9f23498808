#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Always shows its face to the main camera. It turns late in the frame, after whatever it stands on has moved or
/// turned.
class CameraFacingBillboard : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace pelluna
