#pragma once

#include "core/text/Enum.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

PELLUNA_ENUM(CameraMode, Isometric, ThirdPerson, Preview, Map, BabyGrowth, KidGrowth, PictureView, BabyView);

/// Switches between the views of a place.
class CameraModeController : public BaseController {
 public:
  void SetMode(CameraMode mode);
  void SetCameraMode(CameraMode mode, const Weak<SceneObject>&, std::optional<Vector3>) { SetMode(mode); }
  void RestoreCamera(std::nullptr_t) {}
};

}  // namespace pelluna
