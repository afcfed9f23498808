#pragma once

#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The language and locale in which the client logs in and asks for templates.
inline constexpr PlxOID kLanguageId(4, 19, 0, 8452423);

}  // namespace pelluna
