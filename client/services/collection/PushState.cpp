/*
 * Looks up the key's text and lets Parse::TryInt make the number.
 */
#include "client/services/collection/PushState.h"

#include "core/text/Parse.h"

namespace pelluna {

std::optional<int> PushedInt(const Map<String, String>& state, const char* key) {
  return Parse::TryInt(state.Get(key));
}

}  // namespace pelluna
