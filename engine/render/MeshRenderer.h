#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace pelluna {

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }
  void OnEnable() override;

  const Ref<Mesh>& GetMesh() const { return mesh; }
  /// As setting `mesh`, and the shape is sent to the graphics processor ahead of the frame that first draws it.
  void SetMesh(const Ref<Mesh>& value);

  Ref<Mesh> mesh;

 protected:
  void Submit(DrawQueue& queue) override;
  size_t DefaultMaterialCount() const override;
  const Ref<Material>& DefaultMaterial(size_t slot) const override;

  void SubmitMesh(DrawQueue& queue, const Mesh& shape, std::span<const Matrix4> bones) const;
};

}  // namespace pelluna
