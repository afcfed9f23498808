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
  /// The shape is sent to the graphics processor ahead of the frame that first draws it, as it is for the `mesh` of
  /// content and for a renderer enabled with one. There is no other way to give it one: a mesh written straight into
  /// an enabled renderer was sent only by the first draw, which then had to wait for it.
  void SetMesh(const Ref<Mesh>& value);

 protected:
  void Submit(DrawQueue& queue) override;
  size_t DefaultMaterialCount() const override;
  const Ref<Material>& DefaultMaterial(size_t slot) const override;

  void SubmitMesh(DrawQueue& queue, const Mesh& shape, std::span<const Matrix4> bones) const;

  Ref<Mesh> mesh;
};

}  // namespace pelluna
