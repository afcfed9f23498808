/*
 * Sets up OpenGL ES 3 through EGL without a window or surface, and tells whether Mesa draws in
 * software.
 */
#include "engine/render/gl/Context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <string_view>

#include "core/diagnostics/Error.h"

namespace pelluna::gl {
namespace {

// Asks for the EGL error itself, so no other EGL call may come between the failed step and this
// check.
void Require(bool succeeded, const char* step) {
  if (!succeeded)
    throw InvalidOperationError(
        "OpenGL ES 3 is not available: could not {} (EGL error {:#x}). Are the Mesa drivers installed?", step,
        eglGetError());
}

}  // namespace

void UseHeadlessContext() {
  static EGLDisplay display = EGL_NO_DISPLAY;
  static EGLContext context = EGL_NO_CONTEXT;
  // After a failed attempt the context is still unset, so the next call tries again.
  if (context == EGL_NO_CONTEXT) {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "open the driver");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Has to come first, as it decides which kind of context eglCreateContext makes.
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    Require(context != EGL_NO_CONTEXT, "create a context");
  }
  // Done on every call, since another context may have become current. Without a surface, drawing
  // has to go into framebuffer objects.
  Require(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "use the context");
}

bool IsSoftwareContext() {
  // This is null when no context is current, and the answer is then false.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace pelluna::gl
