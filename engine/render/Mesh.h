#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace pelluna {

/// A shape that can be drawn, loaded or built at run time. Changes reach the graphics processor when it is next drawn,
/// or sooner, within a share of a frame, once something that draws has taken it. One that only a collider holds stays
/// in memory alone.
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
  /// Said by whatever draws it, when it takes it: from then on its changes are sent ahead of the frame that draws them.
  void WillBeDrawn() const;

  /// What its submeshes are drawn with by a renderer that has no materials of its own.
  std::vector<Ref<Material>> materials;

 private:
  friend class gl::Device;

  MeshData data;
  Bounds bounds;
  unsigned revision = 0;
  mutable gl::Geometry geometry;
  mutable unsigned uploadedRevision = 0;
  mutable bool drawn = false;
};

}  // namespace pelluna
