#pragma once

#include <optional>

#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "protocol/components/BaseController.h"
#include "world/homes/rooms/RoomView.h"

namespace pelluna {

PELLUNA_ENUM(CameraMode, Isometric, ThirdPerson, Preview, Map, BabyGrowth, KidGrowth, PictureView, BabyView);

/// Switches between the views of a place.
class CameraModeController : public BaseController {
 public:
  void SetMode(CameraMode mode);
  void SetCameraMode(CameraMode mode, const Weak<SceneObject>& target, std::optional<Vector3> position);
  void RestoreCamera(std::nullptr_t state);

  Event<RoomView, CameraMode> OnRoomViewChanged;

 private:
  Weak<SceneObject> mapCamera;
};

}  // namespace pelluna
