#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ContentValue.h"

namespace pelluna {

/// Reads one YAML document. Throws ContentError for bad syntax and for a key given twice.
ContentValue ParseYaml(const std::string& text, std::string_view file = "(text)");

}  // namespace pelluna
