#pragma once

namespace pelluna {

/// The C library's allocator merges memory freed in small blocks only at its next request for a large one, which may
/// come in any later call and take as long as all of that freeing did. Work that frees many small blocks over several
/// frames calls this after each piece, so that the merging is done in the piece, within the time it was given.
void MergeFreedBlocks();

}  // namespace pelluna
