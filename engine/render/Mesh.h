#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace pelluna {

/// A shape that can be drawn, loaded or built at run time. Changes reach the graphics processor when it is next drawn,
/// or sooner, within a share of a frame.
class Mesh : public Asset {
 public:
  explicit Mesh(MeshData data = {});
  ~Mesh() override;

  const MeshData& Data() const { return data; }
  /// Works out normals when there are none. Throws FormatError for inconsistent data.
  void SetData(MeshData value);
  const Bounds& GetBounds() const { return bounds; }
  /// Grows with every change.
  unsigned Revision() const { return revision; }

  /// What its submeshes are drawn with by a renderer that has no materials of its own.
  std::vector<Ref<Material>> materials;

 private:
  friend class gl::Device;

  MeshData data;
  Bounds bounds;
  unsigned revision = 0;
  mutable gl::Geometry geometry;
  mutable unsigned uploadedRevision = 0;
};

}  // namespace pelluna
