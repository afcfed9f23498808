#pragma once

#include <cstddef>
#include <string_view>

namespace pelluna {

/// Whether the character at `index` is part of the same symbol as the one before it: an accent, a skin tone, the
/// second half of a flag, or what a joiner attaches.
bool JoinsPrevious(std::u32string_view characters, size_t index);

}  // namespace pelluna
