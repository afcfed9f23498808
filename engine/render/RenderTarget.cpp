/*
 * Makes textures that can be drawn into, and reads them back through the graphics device.
 */
#include "engine/render/RenderTarget.h"

#include "core/diagnostics/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Device.h"

namespace pelluna {

RenderTarget::RenderTarget(int width, int height, bool withDepth)
    : Texture(WithoutPixels{}, width, height, {.mipmaps = false}), withDepth(withDepth) {
  // Stricter than Picture, which allows a side of 0.
  if (width < 1 || height < 1 || width > Picture::kMaxSide || height > Picture::kMaxSide)
    throw ArgumentError("A render target cannot be {} by {} pixels", width, height);
}

Picture RenderTarget::ReadPixels() {
  for (const Weak<Camera>& camera : Camera::All()) {
    // Without this, the pixels could be those of an earlier frame.
    if (camera->target == this && !camera->HasDrawnThisFrame()) camera->Render();
  }
  return gl::Device::Get().Read(*this);
}

}  // namespace pelluna
