/*
 * Reads the driver's description from the current OpenGL ES context.
 */
#include "engine/render/GraphicsAdapter.h"

#include <GLES3/gl3.h>

#include "core/diagnostics/Error.h"

namespace pelluna {

GraphicsAdapter GraphicsAdapter::Current() {
  const auto read = [](GLenum fact) -> std::string {
    const GLubyte* text = glGetString(fact);
    // Without a context glGetString gives null, from which no std::string may be built.
    if (!text) throw InvalidOperationError("There is no graphics context");
    return reinterpret_cast<const char*>(text);
  };
  return {read(GL_VERSION), read(GL_RENDERER), read(GL_VENDOR)};
}

}  // namespace pelluna
