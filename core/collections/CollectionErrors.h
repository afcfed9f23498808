#pragma once

#include <cstdint>

/// The failures of List and the maps, kept out of line so that the templates stay thin.
namespace pelluna::detail {

[[noreturn]] void ThrowIndexOutOfRange(int64_t index, int count);
[[noreturn]] void ThrowChangedWhileWalked();
[[noreturn]] void ThrowMissingKey();
[[noreturn]] void ThrowDuplicateKey();

}  // namespace pelluna::detail
