#pragma once

#include <optional>

#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Reads the `state` of an object push, whose values are all texts. A missing or malformed value gives nothing.
std::optional<int> PushedInt(const Map<String, String>& state, const char* key);

/// False for none.
inline bool IsOfType(PlxOID id, int objectType) { return id && id.ObjectType() == objectType; }

}  // namespace pelluna
