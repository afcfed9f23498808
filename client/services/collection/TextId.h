#pragma once

#include <cstdlib>

#include "core/text/Text.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// An id for something that has only a name. The same text always gives the same id.
inline PlxOID IdOfText(std::string_view text) { return PlxOID(0, 0, 0, std::abs(int64_t{Text::StableHash(text)})); }

}  // namespace pelluna
