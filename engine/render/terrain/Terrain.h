#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/terrain/TerrainData.h"

namespace pelluna {

/// Draws a terrain's heights as one surface from its object's position, painted with up to four of its layers as
/// its splat map weighs them. A change of its data shows at the next frame.
class Terrain : public Renderer {
 public:
  static void Describe(Type<Terrain>& type);

  /// A new object that shows the data.
  static Weak<Terrain> CreateTerrainObject(Ref<TerrainData> data, String name = "Terrain",
                                           const Weak<SceneObject>& parent = nullptr);

  Bounds LocalBounds() const override;

  /// The world's height of the surface above or below a point; the edge's beyond the terrain.
  float SampleHeight(Vector3 worldPosition) const;
  /// The surface as a mesh, built again after a change of the heights.
  const Ref<Mesh>& SurfaceMesh();
  /// The splat map of the first four layers, as red, green, blue and alpha.
  const Ref<Texture>& SplatTexture();

  Ref<TerrainData> terrainData;
  /// The layers that are drawn; more weigh nothing in the picture.
  static constexpr int kDrawnLayers = 4;

 protected:
  void Submit(DrawQueue& queue) override;
  const Ref<Material>& DefaultMaterial(size_t slot) const override;

 private:
  void UpdateMaterial(Material& material);

  mutable Ref<Material> own;
  Ref<Mesh> mesh;
  const TerrainData* builtFrom = nullptr;
  unsigned builtRevision = 0;
  Ref<Texture> splat;
  const TerrainData* paintedFrom = nullptr;
  unsigned paintedRevision = 0;
};

}  // namespace pelluna
