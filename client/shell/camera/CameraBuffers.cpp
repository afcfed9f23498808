/*
 * Adds depth and normals to the main camera's output, if configured so.
 */
#include "client/shell/camera/CameraBuffers.h"

#include "engine/render/Camera.h"

namespace pelluna {

PELLUNA_COMPONENT(CameraBuffers);

void CameraBuffers::Describe(Type<CameraBuffers>& type) { type.Field("normalsBuffer", &CameraBuffers::normalsBuffer); }

void CameraBuffers::Start() {
  if (!normalsBuffer) return;
  // Or-ing keeps the modes set already.
  if (const Weak<Camera> main = Camera::Main()) main->depthTextureMode |= DepthTextureMode::DepthNormals;
}

}  // namespace pelluna
