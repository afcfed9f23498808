/*
 * Empties a mesh for refilling and has its uploaded copy replaced.
 */
#include "engine/render/FlatMesh.h"

namespace pelluna {

void FlatMesh::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  MarkChanged();
}

}  // namespace pelluna
