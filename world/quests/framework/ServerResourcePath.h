#pragma once

#include "core/text/String.h"

namespace pelluna {

/// Template paths that quest settings name come from the server. A path may only name a resource of the program's own
/// index: an absolute path, a backslash or a ".." part is refused, and so is a path that names no template.
namespace ServerResourcePath {

/// Whether the text could name a resource at all.
bool IsSafe(const String& path);
/// The path when it names a template of the index, else `fallback`.
String OrDefault(const String& path, const String& fallback);

}  // namespace ServerResourcePath

}  // namespace pelluna
