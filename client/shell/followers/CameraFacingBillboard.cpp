/*
 * Copies the main camera's rotation in each LateUpdate, and keeps the last one while there is no
 * camera.
 */
#include "client/shell/followers/CameraFacingBillboard.h"

#include "engine/render/Camera.h"

namespace pelluna {

PELLUNA_COMPONENT(CameraFacingBillboard);

void CameraFacingBillboard::LateUpdate() {
  if (const Weak<Camera> camera = Camera::Main()) Object()->SetRotation(camera->Object()->Rotation());
}

}  // namespace pelluna
