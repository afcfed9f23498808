#include "engine/render/Mesh.h"

#include "engine/render/gl/Device.h"

namespace pelluna {

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

Mesh::~Mesh() { gl::Device::Unqueue(*this); }

void Mesh::SetData(MeshData value) {
  value.Validate();
  data = std::move(value);
  if (data.normals.empty()) data.ComputeNormals();
  bounds = data.ComputeBounds();
  ++revision;
  gl::Device::QueueUpload(*this);
}

}  // namespace pelluna
