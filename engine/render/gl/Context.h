#pragma once

namespace pelluna::gl {

/// Makes an OpenGL ES 3 context that needs no display current. It is made once and lasts as long as the program.
/// Throws InvalidOperationError when the system offers none.
void UseHeadlessContext();

/// Whether the current context is drawn by the main processor.
bool IsSoftwareContext();

}  // namespace pelluna::gl
