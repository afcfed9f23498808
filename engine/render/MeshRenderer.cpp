/*
 * Draws a mesh at its object's place, with the mesh's own materials or the shared default surface
 * as a fallback for its slots. Both enabling the renderer and giving it a mesh announce that the
 * mesh will be drawn, so its upload need not wait for the frame.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/StepSmoothing.h"

namespace pelluna {

PELLUNA_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh);
}

void MeshRenderer::OnEnable() {
  Renderer::OnEnable();
  if (mesh) mesh->WillBeDrawn();
}

void MeshRenderer::SetMesh(const Ref<Mesh>& value) {
  mesh = value;
  if (mesh) mesh->WillBeDrawn();
}

void MeshRenderer::Submit(DrawQueue& queue) {
  if (mesh) SubmitMesh(queue, *mesh, {});
}

size_t MeshRenderer::DefaultMaterialCount() const {
  // There is at least one slot, even without a mesh or submeshes.
  return mesh ? std::max<size_t>(mesh->Data().submeshes.size(), 1) : 1;
}

const Ref<Material>& MeshRenderer::DefaultMaterial(size_t slot) const {
  return mesh && slot < mesh->materials.size() && mesh->materials[slot] ? mesh->materials[slot]
                                                                        : Material::DefaultSurface();
}

void MeshRenderer::SubmitMesh(DrawQueue& queue, const Mesh& shape, std::span<const Matrix4> bones) const {
  const Matrix4 matrix = StepSmoothing::DrawnMatrix(*Object());
  const size_t submeshes = shape.Data().submeshes.size();
  for (size_t submesh = 0; submesh < submeshes; ++submesh)
    queue.AddMesh(shape, submesh, *MaterialAt(submesh), matrix, sortingOrder, bones);
  // Materials beyond the submeshes each draw the whole mesh once more: 2 submeshes with 3
  // materials make 4 drawings, the last two with the third material.
  for (size_t extra = submeshes; extra < MaterialCount(); ++extra) {
    for (size_t submesh = 0; submesh < submeshes; ++submesh)
      queue.AddMesh(shape, submesh, *MaterialAt(extra), matrix, sortingOrder, bones);
  }
}

}  // namespace pelluna
