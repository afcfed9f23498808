/*
 * Requests one block and frees it at once.
 */
#include "core/system/Memory.h"

#include <cstdlib>

namespace pelluna {

void MergeFreedBlocks() {
  // Volatile, or the compiler could remove the unused pair.
  void* volatile block = std::malloc(4096);
  std::free(block);
}

}  // namespace pelluna
