/*
 * Adds the DepthNormals flag to whatever depth textures the camera already produces, if there is a
 * camera.
 */
#include "world/homes/cameras/CameraDepthMode.h"

#include "engine/render/Camera.h"

namespace pelluna {

PELLUNA_COMPONENT(CameraDepthMode);

void CameraDepthMode::OnCreate() {
  if (const Weak<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode |= DepthTextureMode::DepthNormals;
}

}  // namespace pelluna
