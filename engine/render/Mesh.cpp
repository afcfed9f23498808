#include "engine/render/Mesh.h"

namespace pelluna {

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::SetData(MeshData value) {
  value.Validate();
  data = std::move(value);
  if (data.normals.empty()) data.ComputeNormals();
  bounds = data.ComputeBounds();
  ++revision;
}

}  // namespace pelluna
