#pragma once

#include "engine/render/Mesh.h"

namespace pelluna::modelling {

/// Parts that are being merged into one mesh, with one submesh for each material.
struct Model {
  static constexpr size_t kMaxVertices = 200000;

  /// Throws FormatError beyond kMaxVertices.
  void Add(const Model& other);
  /// A copy on the other side of the origin along that axis. Bones and blend shapes whose names end in "_L" and "_R"
  /// change places.
  Model Mirrored(int axis, const MeshData& skeleton) const;

  /// Multiplies the colours, from `colors.front()` at the bottom to `colors.back()` at the top.
  void Paint(std::span<const Color> colors);
  /// Binds the vertices that are still free. With several bones, each vertex is shared between the nearest two.
  void Bind(std::span<const int> bones, const MeshData& skeleton);
  /// At full weight the shape moves every vertex by the matrix.
  void AddBlendShape(const std::string& name, const Matrix4& change);

  MeshData data;
  /// None stands for a material that is yet to be chosen.
  std::vector<Ref<Material>> materials;
};

}  // namespace pelluna::modelling
