/*
 * Expands a short list into the four distances and throws for other lengths.
 */
#include "engine/ui/layout/Insets.h"

#include "core/diagnostics/Error.h"

namespace pelluna {

Insets Insets::FromList(const std::vector<float>& list) {
  switch (list.size()) {
    case 0: return {};
    case 1: return All(list[0]);
    // [8, 4] becomes 8 left and right, 4 top and bottom.
    case 2: return {list[0], list[1], list[0], list[1]};
    case 4: return {list[0], list[1], list[2], list[3]};
    default: throw ArgumentError("Insets are 1, 2 or 4 numbers, not {}", list.size());
  }
}

}  // namespace pelluna
