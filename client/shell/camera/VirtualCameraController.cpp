/*
 * Turns a virtual camera on its own object on or off, and carries the main camera's projection and
 * the zoom limits along. OnCreate has to run first, since it finds the cameras and notes the
 * starting field of view that both switches go back to. Without a blender on the main camera,
 * EnableCamera does nothing.
 */
#include "client/shell/camera/VirtualCameraController.h"

#include <utility>

#include "client/shell/camera/CameraModeController.h"
#include "client/shell/camera/ZoomIn.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {

PELLUNA_COMPONENT(VirtualCameraController);

void VirtualCameraController::Describe(Type<VirtualCameraController>& type) {
  using Self = VirtualCameraController;
  type.Field("isOrthographic", &Self::isOrthographic).Field("startActive", &Self::startActive);
  type.Operation("EnableCamera", &Self::EnableCamera);
  type.Operation("EnableCamera", +[](Self& self, bool enable) { self.EnableCamera(enable); });
}

void VirtualCameraController::OnCreate() {
  if (const Weak<Camera> main = Camera::Main()) brain = main->GetComponent<CameraBlender>();
  vCamera = GetComponent<VirtualCamera>();
  defaultSize = vCamera->lens.fieldOfView;
}

void VirtualCameraController::OnEnable() {
  defaultVCamera = CameraModeController::FindDefaultCamera();
  EnableCamera(startActive);
}

void VirtualCameraController::EnableCamera(bool enable, Weak<SceneObject> lookAt) {
  if (brain) enable ? SwitchOn(lookAt) : SwitchOff();
}

void VirtualCameraController::SwitchOn(const Weak<SceneObject>& lookAt) {
  if (lookAt) vCamera->lookAt = lookAt;
  // The default camera gets the same target, even when the caller passed none and the old one was
  // kept.
  if (defaultVCamera) defaultVCamera->lookAt = vCamera->lookAt;
  vCamera->SetEnabled(true);
  const Weak<Camera> output = brain->GetComponent<Camera>();
  // Only the first switch-on notes the projection. A repeated one would note this camera's own
  // setting, and SwitchOff would then restore the wrong one.
  if (!std::exchange(isOn, true)) returnToOrthographic = output->orthographic;
  output->orthographic = isOrthographic;
  // The -1 leaves the lower bound to the live camera, while the starting size becomes the upper
  // bound.
  if (const auto zoom = ZoomIn::Current()) zoom->OverrideSize(-1, defaultSize, defaultSize);
}

void VirtualCameraController::SwitchOff() {
  vCamera->SetEnabled(false);
  // When it was never on, as when OnEnable runs with startActive false, the projection is left
  // alone.
  if (std::exchange(isOn, false)) brain->GetComponent<Camera>()->orthographic = returnToOrthographic;
  if (const auto zoom = ZoomIn::Current()) zoom->ClearSizeOverride();
  vCamera->lens.fieldOfView = defaultSize;
}

}  // namespace pelluna
