#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Bytes.h"

namespace pelluna {

/// The paths of the content files in a content folder, relative to it and in order.
std::vector<std::string> ListSources(const std::string& folder);

/// What a bundle stores for a source file. Throws ContentError.
Bytes CompileSource(std::string_view path, Bytes source);

}  // namespace pelluna
