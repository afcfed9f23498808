/*
 * Keeps a mesh's data, bounds and revision in step, and queues its upload only once something that
 * draws has taken it. Destroying it takes it out of the queue.
 */
#include "engine/render/Mesh.h"

#include <utility>

#include "engine/render/gl/Device.h"

namespace pelluna {

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

Mesh::~Mesh() { gl::Device::Unqueue(*this); }

void Mesh::SetData(MeshData value) {
  // Checked before anything is replaced, so the old shape survives a throw.
  value.Validate();
  data = std::move(value);
  if (data.normals.empty()) data.ComputeNormals();
  bounds = data.ComputeBounds();
  ++revision;
  if (drawn) gl::Device::QueueUpload(*this);
}

void Mesh::WillBeDrawn() const {
  if (!std::exchange(drawn, true) && uploadedRevision != revision) gl::Device::QueueUpload(*this);
}

}  // namespace pelluna
