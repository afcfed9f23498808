#include "client/shell/camera/CameraModeController.h"

#include "core/diagnostics/Failure.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {

PELLUNA_COMPONENT(CameraModeController);

void CameraModeController::SetMode(CameraMode) { NotBuiltYet("camera modes"); }

void CameraModeController::SetCameraMode(CameraMode mode, const Weak<SceneObject>&, std::optional<Vector3> position) {
  if (mode != CameraMode::Map) return SetMode(mode);
  Destroy(mapCamera);
  mapCamera = SceneObject::Create("Map camera");
  mapCamera->SetPositionAndRotation(position.value(), Quaternion::Euler(90, 0, 0));
  mapCamera->AddComponent<VirtualCamera>()->lens.fieldOfView = 32;
}

void CameraModeController::RestoreCamera(std::nullptr_t) { Destroy(mapCamera); }

}  // namespace pelluna
