#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <compare>
#include <exception>
#include <span>

#include "engine/navigation/internal/Scenery.h"

namespace pelluna::navigation {

/// A square of the grid that the whole world is divided into.
struct TilePlace {
  int x = 0;
  int z = 0;

  auto operator<=>(const TilePlace&) const = default;
};

/// One square of the mesh. It keeps the ground as layers of cells, which are slow to make, and from which polygons
/// with other holes and links are made quickly.
class Tile {
 public:
  static constexpr float kCell = 0.1875f;
  static constexpr int kCells = 48;
  static constexpr float kSize = kCell * kCells;
  /// Triangles this many cells outside still shape a tile.
  static constexpr int kBorder = 4;
  /// What the polygons of the mesh are marked with: all can be walked on, and some cost more to cross.
  static constexpr unsigned short kOpen = 1;
  static constexpr unsigned short kDear = 2;

  /// The tiles that the bounds reach into.
  static std::vector<TilePlace> PlacesOf(const Bounds& bounds);

  explicit Tile(TilePlace place) : place(place) {}

  /// False if they are the same as before, and nothing had to be done.
  bool SetTriangles(std::vector<Triangle> value);
  bool IsEmpty() const { return triangles.empty(); }
  /// The height of a layer's ground at the point's x and z. None where it has none.
  std::optional<float> HeightAt(int layer, Vector3 point) const;
  /// Replaces what the mesh has at this place. Where patches overlap, the dearest counts.
  void Publish(dtNavMesh& mesh, std::span<const Block> blocks, std::span<const Passage> passages,
               std::span<const Patch> patches);
  /// Makes the layers that these tiles lack, which is the slow part of publishing them, on threads of their own where
  /// there are several, so that a frame in which a whole home's ground is noted does not wait for each in turn.
  /// Publishing then uses them, and reports what went wrong as before.
  static void MakeLayersOf(std::span<Tile* const> tiles);

 private:
  struct Layer {
    Vector3 min;
    Vector3 max;
    std::vector<unsigned char> heights;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> connections;
  };

  bool LacksLayers() const { return layers.empty() && !triangles.empty() && !layerFailure; }
  void MakeLayers();
  void PublishLayer(dtNavMesh& mesh, int index, std::span<const Block> blocks, std::span<const Passage> passages,
                    std::span<const Patch> patches);

  TilePlace place;
  std::vector<Triangle> triangles;
  std::vector<Layer> layers;
  std::vector<dtTileRef> published;
  /// What stopped MakeLayersOf, for Publish to report.
  std::exception_ptr layerFailure;
};

}  // namespace pelluna::navigation
