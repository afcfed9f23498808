/*
 * Turns the failed checks of List and the maps into exceptions.
 */
#include "core/collections/CollectionErrors.h"

#include "core/diagnostics/Error.h"

namespace pelluna::detail {

// The index is reported as it was asked for: RemoveLast on an empty list gives -1 and 0.
void ThrowIndexOutOfRange(int64_t index, int count) {
  throw OutOfRangeError("Index {} is outside a list of {}", index, count);
}

void ThrowChangedWhileWalked() {
  throw InvalidOperationError("A list of items that cannot be copied was changed while it was walked");
}

void ThrowMissingKey() { throw OutOfRangeError("The map has no such key"); }

void ThrowDuplicateKey() { throw ArgumentError("The map already has that key"); }

}  // namespace pelluna::detail
