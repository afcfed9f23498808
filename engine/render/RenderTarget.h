#pragma once

#include "engine/render/Texture.h"

namespace pelluna {

/// A texture that cameras and blits draw into. It starts out clear.
class RenderTarget : public Texture {
 public:
  /// `withDepth` adds a depth buffer and 8 stencil bits, which a camera needs and a blit does not.
  RenderTarget(int width, int height, bool withDepth = true);

  /// Enabled cameras that draw into this target and have not yet done so this frame draw first.
  Picture ReadPixels() override;

 private:
  friend class gl::Device;

  bool withDepth;
  gl::Handle framebuffer;
  gl::Handle depth;

  // With antialiasing, drawing goes to these and is resolved into the texture when that is read.
  int samples = 0;
  bool resolved = true;
  gl::Handle sampledFramebuffer;
  gl::Handle sampledColor;
  gl::Handle sampledDepth;
};

}  // namespace pelluna
