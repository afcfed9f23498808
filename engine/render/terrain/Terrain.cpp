/*
 * Turns a TerrainData into a mesh, a splat map and material settings, and queues them for drawing.
 * Submit drives it: SurfaceMesh and SplatTexture each remember the data and revision that they
 * were built from and do their work again only when one of these differs, while UpdateMaterial
 * sets the layers each time. Without data, nothing is drawn.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Picture.h"

namespace pelluna {

PELLUNA_COMPONENT(Terrain);

void Terrain::Describe(Type<Terrain>& type) { type.Operation("SampleHeight", &Terrain::SampleHeight); }

Weak<Terrain> Terrain::CreateTerrainObject(Ref<TerrainData> data, String name, const Weak<SceneObject>& parent) {
  const Weak<SceneObject> object = SceneObject::Create(std::move(name), parent);
  const Weak<Terrain> terrain = object->AddComponent<Terrain>();
  // The component exists before it has its data, so its methods have to cope with none.
  terrain->terrainData = std::move(data);
  return terrain;
}

Bounds Terrain::LocalBounds() const { return terrainData ? terrainData->GetBounds() : Bounds(); }

float Terrain::SampleHeight(Vector3 worldPosition) const {
  if (!terrainData) return Object()->Position().y;
  const Vector3 local = Object()->InverseTransformPoint(worldPosition);
  const Vector3 size = terrainData->Size();
  // The height is looked up by the share of the way across: 50 of 200 units is 0.25. A side
  // without length counts as 0 instead of dividing by zero.
  const float height =
      terrainData->GetInterpolatedHeight(size.x > 0 ? local.x / size.x : 0, size.z > 0 ? local.z / size.z : 0);
  // Going back through the object's transform takes its position and scale into account.
  return Object()->TransformPoint({local.x, height, local.z}).y;
}

const Ref<Mesh>& Terrain::SurfaceMesh() {
  if (!terrainData) return mesh;
  // Both checks are needed, since other data may happen to have the same revision number.
  if (mesh && builtFrom == terrainData.Get() && builtRevision == terrainData->HeightsRevision()) return mesh;
  builtFrom = terrainData.Get();
  builtRevision = terrainData->HeightsRevision();

  const int side = terrainData->HeightmapResolution();
  const Vector3 size = terrainData->Size();
  const std::vector<float>& heights = terrainData->RawHeights();
  const float last = static_cast<float>(side - 1);
  const float stepX = size.x / last, stepZ = size.z / last;
  // Clamping makes a neighbour beyond the edge read the edge sample itself, so the slopes below
  // need no special cases.
  const auto at = [&](int x, int y) {
    return heights[static_cast<size_t>(Math::Clamp(y, 0, side - 1) * side + Math::Clamp(x, 0, side - 1))] * size.y;
  };

  MeshData data;
  const auto count = static_cast<size_t>(side) * static_cast<size_t>(side);
  data.positions.resize(count);
  data.normals.resize(count);
  data.uvs.resize(count);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto index = static_cast<size_t>(y * side + x);
      data.positions[index] = {static_cast<float>(x) * stepX, at(x, y), static_cast<float>(y) * stepZ};
      data.uvs[index] = {static_cast<float>(x) / last, static_cast<float>(y) / last};
      // Central differences, one-sided at the edges, so that the light does not step at every sample.
      const float slopeX = (at(x + 1, y) - at(x - 1, y)) / (stepX * static_cast<float>((x + 1 < side) + (x > 0)));
      const float slopeZ = (at(x, y + 1) - at(x, y - 1)) / (stepZ * static_cast<float>((y + 1 < side) + (y > 0)));
      // The upward normal of a height field: a slope of 1 along x gives (-1, 1, 0) before
      // normalizing. A side of zero size makes the slopes infinite or NaN, which the next line
      // replaces with straight up.
      const Vector3 normal{-slopeX, 1, -slopeZ};
      data.normals[index] = std::isfinite(normal.x + normal.z) ? normal.Normalized() : Vector3::Up();
    }
  }
  std::vector<uint32_t>& indices = data.submeshes.emplace_back();
  indices.reserve(static_cast<size_t>((side - 1) * (side - 1) * 6));
  for (int y = 0; y + 1 < side; ++y) {
    for (int x = 0; x + 1 < side; ++x) {
      const auto low = static_cast<uint32_t>(y * side + x), high = low + static_cast<uint32_t>(side);
      // Two triangles for each cell, wound the same way: with a side of 3, the first cell gives 0,
      // 3, 4 and 0, 4, 1.
      indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
  // The same mesh is filled again, so references handed out earlier see the new heights.
  if (!mesh) mesh = New<Mesh>();
  mesh->SetData(std::move(data));
  mesh->WillBeDrawn();
  return mesh;
}

const Ref<Texture>& Terrain::SplatTexture() {
  if (!terrainData) return splat;
  if (splat && paintedFrom == terrainData.Get() && paintedRevision == terrainData->PaintRevision()) return splat;
  paintedFrom = terrainData.Get();
  paintedRevision = terrainData->PaintRevision();

  const int side = terrainData->AlphamapResolution();
  Picture picture(side, side);
  const int layers = std::min(terrainData->AlphamapLayers(), kDrawnLayers);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Starts at zero, so channels without a layer add nothing in the shader.
      std::array<uint8_t, 4> weights{};
      for (int layer = 0; layer < layers; ++layer)
        weights[layer] = static_cast<uint8_t>(Math::RoundToInt(terrainData->AlphamapWeight(x, y, layer) * 255));
      picture.At(x, y) = {weights[0], weights[1], weights[2], weights[3]};
    }
  }
  // Pixels are replaced in place only at an unchanged size; otherwise a new texture is made, which
  // UpdateMaterial hands to the material.
  if (splat && splat->Size() == Vector2(static_cast<float>(side), static_cast<float>(side))) {
    splat->SetPixels(std::move(picture));
  } else {
    splat = New<Texture>(std::move(picture), TextureOptions{.mipmaps = false});
  }
  return splat;
}

void Terrain::Submit(DrawQueue& queue) {
  if (!terrainData) return;
  const Ref<Mesh>& surface = SurfaceMesh();
  const Ref<Material>& material = MaterialAt(0);
  UpdateMaterial(*material);
  queue.AddMesh(*surface, 0, *material, Object()->WorldMatrix(), sortingOrder);
}

const Ref<Material>& Terrain::DefaultMaterial(size_t) const {
  // Each terrain paints its own splat map, so the material is never shared.
  if (!own) own = New<Material>("Terrain");
  return own;
}

void Terrain::UpdateMaterial(Material& material) {
  // A material without a splat map is left as it is.
  if (!material.HasProperty("_Splat")) return;
  material.SetTexture("_Splat", SplatTexture());
  const Vector3 size = terrainData->Size();
  const std::vector<TerrainLayer>& layers = terrainData->Layers();
  for (int layer = 0; layer < kDrawnLayers; ++layer) {
    const std::string name = "_Layer" + std::to_string(layer);
    if (layer >= std::ssize(layers)) {
      // Clears what a layer that has since been removed may have left here.
      material.SetTexture(name, nullptr);
      continue;
    }
    const TerrainLayer& paint = layers[layer];
    // The minimum keeps a tile size of zero from dividing by zero below.
    const Vector2 tile{std::max(paint.tileSize.x, 1e-3f), std::max(paint.tileSize.y, 1e-3f)};
    material.SetTexture(name, paint.diffuseTexture);
    // Tile sizes are in the terrain's units: 100 units with tiles of 5 repeat 20 times, and an
    // offset of 2.5 shifts by half a tile.
    material.SetTextureScale(name, {size.x / tile.x, size.z / tile.y});
    material.SetTextureOffset(name, {paint.tileOffset.x / tile.x, paint.tileOffset.y / tile.y});
  }
}

}  // namespace pelluna
