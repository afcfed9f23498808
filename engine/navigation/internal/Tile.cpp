/*
 * Turns the triangles over one square of ground into Detour tiles, in two halves. The slow half,
 * MakeLayers, rasterizes them into layers of cells, which are kept until SetTriangles brings other
 * ones. The quick half, Publish, copies each layer, marks patches, carves blocks and traces
 * polygons, so a moved obstacle costs no more than that. MakeLayersOf runs the slow half on
 * several threads beforehand; Publish changes the shared mesh and has to stay on one.
 */
#include "engine/navigation/internal/Tile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/Navigation.h"

namespace pelluna::navigation {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr int kHeadroomCells = static_cast<int>(Navigation::kAgentHeight / kCellHeight + 0.5f);
constexpr int kStepCells = static_cast<int>(Navigation::kStepHeight / kCellHeight + 0.5f);
constexpr int kRadiusCells = static_cast<int>(Navigation::kAgentRadius / Tile::kCell + 0.5f);
/// Recast rounds heights up. Ground is sunk by this much first, so that a floor at a round height stays there.
constexpr float kSinking = 0.002f;
/// How far, in cells, an outline may stray from the cells that it stands for.
constexpr float kOutlineError = 1;
/// How far the end of a link may be from the mesh.
constexpr float kLinkReach = 0.75f;
/// Nothing is built farther out than this many tiles, whatever the size of the ground.
constexpr int kFarthestTile = 1000;

static_assert(Tile::kSize >= NavLink::kLongest, "Detour links only neighbouring tiles");
// Layers go from Recast to Detour with their area bytes unchanged, so the two have to mean the
// same.
static_assert(RC_WALKABLE_AREA == DT_TILECACHE_WALKABLE_AREA);

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  return {object, free};
}

// Publish catches the error and logs it, so a tile that fails does not stop the others.
void Require(bool succeeded, const char* what) {
  if (!succeeded) throw Error("A tile of the navigation mesh is too intricate to {}", what);
}

void Rasterize(rcContext& context, std::span<const Triangle> triangles, rcHeightfield& field) {
  const float flattest = std::cos(Navigation::kSteepestSlope * Math::kDegToRad) - 1e-4f;
  for (const auto& [corners, walkable] : triangles) {
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Compared by length rather than normalized, so a triangle without area fails with 0 > 0.
    // Steep, downward and unwalkable triangles are still rasterized, as they block and take
    // headroom.
    const unsigned char area = walkable && normal.y > flattest * normal.Magnitude() ? RC_WALKABLE_AREA : RC_NULL_AREA;
    rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field, kStepCells);
  }
  rcFilterLedgeSpans(&context, kHeadroomCells, kStepCells, field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);
}

void Carve(dtTileCacheLayer& layer, Vector3 origin, const Block& block) {
  // Detour widens every mark by half a cell. The block reaches down to the ground that it leaves no headroom.
  const float widening = Navigation::kAgentRadius - Tile::kCell / 2;
  const Vector3 extents = block.extents + Vector3(widening, Navigation::kAgentHeight / 2, widening);
  // Together with the taller extents this marks from the underside less the agent's height up to
  // the top, both one cell higher. For an agent 2 tall, a block from 3 to 4 marks 1.05 to 4.05.
  const Vector3 center = block.center + Vector3::Down() * (Navigation::kAgentHeight / 2 - kCellHeight);
  if (block.round) {
    const Vector3 base = center + Vector3::Down() * extents.y;
    dtMarkCylinderArea(layer, &origin.x, Tile::kCell, kCellHeight, &base.x, extents.x, 2 * extents.y,
                       DT_TILECACHE_NULL_AREA);
    return;
  }
  // For a box it tests the corner of each cell, not the middle.
  const Vector3 shifted = center - Vector3(Tile::kCell, 0, Tile::kCell) / 2;
  // Detour takes cos(t/2) * sin(-t/2) and cos(t/2)^2 - 0.5, which come to these halves; no turn
  // gives 0 and 0.5.
  const float turn[] = {-std::sin(block.turn) / 2, std::cos(block.turn) / 2};
  dtMarkBoxArea(layer, &origin.x, Tile::kCell, kCellHeight, &shifted.x, &extents.x, turn, DT_TILECACHE_NULL_AREA);
}

/// Marks the ground of a layer that lies in the patch and can be walked on.
void Mark(dtTileCacheLayer& layer, Vector3 origin, const Patch& patch) {
  const Block& box = patch.box;
  const float cos = std::cos(box.turn), sin = std::sin(box.turn);
  for (int z = 0; z < Tile::kCells; ++z) {
    for (int x = 0; x < Tile::kCells; ++x) {
      const int cell = z * Tile::kCells + x;
      // Cells that cannot be walked on stay so; a patch would otherwise open them.
      if (layer.areas[cell] == DT_TILECACHE_NULL_AREA) continue;
      const Vector3 middle =
          origin + Vector3((x + 0.5f) * Tile::kCell, layer.heights[cell] * kCellHeight, (z + 0.5f) * Tile::kCell);
      const Vector3 offset = middle - box.center;
      // Along the box's own x and z.
      const float along = offset.x * cos - offset.z * sin, across = offset.x * sin + offset.z * cos;
      if (std::abs(along) <= box.extents.x && std::abs(across) <= box.extents.z &&
          std::abs(offset.y) <= box.extents.y) {
        layer.areas[cell] = patch.area;
      }
    }
  }
}

/// Links, in the parallel lists that Detour takes.
struct LinkLists {
  // Fills params with pointers into its own vectors, so it has to outlive the call that builds the
  // tile. Detour keeps in a tile the links that start there, so neighbours can be handed the same
  // link.
  LinkLists(std::span<const Passage> passages, dtNavMeshCreateParams& params)
      : radii(passages.size(), kLinkReach),
        flags(passages.size(), Tile::kOpen),
        areas(passages.size(), RC_WALKABLE_AREA) {
    for (const auto& [start, end, twoWay] : passages) {
      ends.insert(ends.end(), {start.x, start.y, start.z, end.x, end.y, end.z});
      directions.push_back(twoWay ? DT_OFFMESH_CON_BIDIR : 0);
    }
    params.offMeshConCount = static_cast<int>(passages.size());
    params.offMeshConVerts = ends.data();
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
  }

  std::vector<float> ends;
  std::vector<float> radii;
  std::vector<unsigned short> flags;
  std::vector<unsigned char> areas;
  std::vector<unsigned char> directions;
};

dtNavMeshCreateParams ParamsOf(dtTileCachePolyMesh& polygons, Vector3 min, Vector3 max) {
  for (int index = 0; index < polygons.npolys; ++index) {
    polygons.flags[index] = polygons.areas[index] == RC_WALKABLE_AREA ? Tile::kOpen : Tile::kOpen | Tile::kDear;
  }
  // Detour uses walkableClimb as the height in which it looks for ground at a link's end, hence
  // the link's reach and not the step.
  return {.verts = polygons.verts,
          .vertCount = polygons.nverts,
          .polys = polygons.polys,
          .polyFlags = polygons.flags,
          .polyAreas = polygons.areas,
          .polyCount = polygons.npolys,
          .nvp = DT_VERTS_PER_POLYGON,
          .bmin = {min.x, min.y, min.z},
          .bmax = {max.x, max.y, max.z},
          .walkableHeight = Navigation::kAgentHeight,
          .walkableRadius = Navigation::kAgentRadius,
          .walkableClimb = kLinkReach,
          .cs = Tile::kCell,
          .ch = kCellHeight};
}

}  // namespace

std::vector<TilePlace> Tile::PlacesOf(const Bounds& bounds) {
  // Rounds down, so -0.1 falls in tile -1. The clamp also bounds the loops when the ground is
  // huge.
  const auto tileOf = [](float at) { return Math::Clamp(Math::FloorToInt(at / kSize), -kFarthestTile, kFarthestTile); };
  std::vector<TilePlace> places;
  for (int x = tileOf(bounds.Min().x); x <= tileOf(bounds.Max().x); ++x) {
    for (int z = tileOf(bounds.Min().z); z <= tileOf(bounds.Max().z); ++z) places.push_back({x, z});
  }
  return places;
}

// Equal means the same triangles in the same order. New ones make the kept layers and any kept
// failure worthless, so both go.
bool Tile::SetTriangles(std::vector<Triangle> value) {
  if (value == triangles) return false;
  triangles = std::move(value);
  layers.clear();
  layerFailure = nullptr;
  return true;
}

std::optional<float> Tile::HeightAt(int index, Vector3 point) const {
  const Layer& layer = layers[index];
  // A blend of the four nearest cells, so that a ramp has no steps.
  const Vector3 place = (point - layer.min) / kCell - Vector3(0.5f, 0, 0.5f);
  // In `place`, whole numbers are the middles of cells: 0.25 weighs cell 0 by 0.75 and cell 1 by
  // 0.25.
  const int left = Math::FloorToInt(place.x), back = Math::FloorToInt(place.z);
  float sum = 0, weights = 0;
  for (const int z : {back, back + 1}) {
    for (const int x : {left, left + 1}) {
      const int cell = Math::Clamp(z, 0, kCells - 1) * kCells + Math::Clamp(x, 0, kCells - 1);
      // Cells without ground drop out, and the sum is divided by the weight that is left. Blocks
      // do not count here, as the kept layers are never carved.
      if (layer.areas[cell] == RC_NULL_AREA) continue;
      const float weight = (1 - std::abs(place.x - x)) * (1 - std::abs(place.z - z));
      sum += layer.heights[cell] * weight;
      weights += weight;
    }
  }
  if (weights <= 0) return {};
  return layer.min.y + sum / weights * kCellHeight;
}

// Needs at least one triangle, without which the height range stays infinite. It may run beside
// other tiles on other threads, so it must touch nothing but its own tile.
void Tile::MakeLayers() {
  float lowest = Math::kInfinity, highest = -Math::kInfinity;
  for (const Triangle& triangle : triangles) {
    for (const Vector3& corner : triangle.corners) {
      lowest = std::min(lowest, corner.y);
      highest = std::max(highest, corner.y);
    }
  }
  // Ground at 0 gives a floor of -0.05 + 0.002 = -0.048. The ground is then 0.96 cells up, which
  // rounds to 1, and once the 0.002 is taken off again below, it lies at 0.
  const float floor = (std::floor(lowest / kCellHeight) - 1) * kCellHeight + kSinking;
  // The filters and the erosion below treat the rim of the field as a drop. The border keeps that
  // outside the tile, and is cut off when the layers are built.
  const int side = kCells + 2 * kBorder;
  const Vector3 min(place.x * kSize - kBorder * kCell, floor, place.z * kSize - kBorder * kCell);
  const Vector3 max(min.x + side * kCell, highest + kCellHeight, min.z + side * kCell);

  rcContext context(false);
  const auto field = Own(rcAllocHeightfield(), &rcFreeHeightField);
  const auto compact = Own(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
  const auto set = Own(rcAllocHeightfieldLayerSet(), &rcFreeHeightfieldLayerSet);
  Require(rcCreateHeightfield(&context, *field, side, side, &min.x, &max.x, kCell, kCellHeight), "hold");
  Rasterize(context, triangles, *field);
  // The ground is drawn in by the agent's radius here, before any obstacle; Carve widens blocks by
  // it for the same reason, so that a path may treat the walker as a point.
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, *compact) &&
              rcErodeWalkableArea(&context, kRadiusCells, *compact) &&
              rcBuildHeightfieldLayers(&context, *compact, kBorder, kHeadroomCells, *set),
          "divide into layers");

  const auto copy = [](const unsigned char* cells) { return std::vector(cells, cells + kCells * kCells); };
  for (const rcHeightfieldLayer& layer : std::span(set->layers, set->nlayers)) {
    layers.push_back({{layer.bmin[0], layer.bmin[1] - kSinking, layer.bmin[2]},
                      {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
                      copy(layer.heights),
                      copy(layer.areas),
                      copy(layer.cons)});
  }
}

void Tile::Publish(dtNavMesh& mesh, std::span<const Block> blocks, std::span<const Passage> passages,
                   std::span<const Patch> patches) {
  // Done before anything can fail, so a tile in error leaves a gap and no outdated ground.
  for (const dtTileRef tile : std::exchange(published, {})) mesh.removeTile(tile, nullptr, nullptr);
  try {
    // A failure on a helper thread is raised here, once; a later Publish finds the layers lacking
    // and tries afresh.
    if (const std::exception_ptr failure = std::exchange(layerFailure, nullptr)) std::rethrow_exception(failure);
    if (layers.empty() && !triangles.empty()) MakeLayers();
    std::vector<Patch> ordered(patches.begin(), patches.end());
    std::ranges::stable_sort(ordered, std::less(), &Patch::cost);
    for (int index = 0; index < std::ssize(layers); ++index) PublishLayer(mesh, index, blocks, passages, ordered);
  } catch (const Error& error) {
    Log::Error("{}, at x {} and z {}", error.what(), place.x * kSize, place.z * kSize);
  }
}

void Tile::MakeLayersOf(std::span<Tile* const> tiles) {
  std::vector<Tile*> lacking;
  std::ranges::copy_if(tiles, std::back_inserter(lacking), &Tile::LacksLayers);
  if (lacking.size() < 2) return;
  // Each tile's layers depend on its own triangles only, so the order in which they are made changes nothing.
  constexpr size_t kMostHelpers = 3;
  // The caller works too, so three tiles need two helpers. Where the number of cores is unknown it
  // is 0, and the caller does it all.
  const size_t helpers =
      std::min({kMostHelpers, lacking.size() - 1, static_cast<size_t>(std::thread::hardware_concurrency())});
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index; (index = next++) < lacking.size();) {
      Tile& tile = *lacking[index];
      try {
        tile.MakeLayers();
      } catch (...) {
        // An exception that left a thread would end the program, so it is kept in the tile, and
        // half-made layers are dropped.
        tile.layers.clear();
        tile.layerFailure = std::current_exception();
      }
    }
  };
  // Declared last, so that the threads are joined before the list, the counter and the function
  // that they use go away.
  std::vector<std::jthread> threads;
  for (size_t count = 0; count < helpers; ++count) threads.emplace_back(work);
  work();
}

void Tile::PublishLayer(dtNavMesh& mesh, int index, std::span<const Block> blocks, std::span<const Passage> passages,
                        std::span<const Patch> patches) {
  // A copy, since marking and carving change the cells and the next Publish has to start from
  // uncut ground.
  Layer copy = layers[index];
  std::vector<unsigned char> regions(copy.areas.size());
  dtTileCacheLayerHeader header{.width = kCells, .height = kCells};
  dtTileCacheLayer cells{&header, 0, copy.heights.data(), copy.areas.data(), copy.connections.data(), regions.data()};
  // The dearest last, so that it counts where patches overlap.
  for (const Patch& patch : patches) Mark(cells, copy.min, patch);
  for (const Block& block : blocks) Carve(cells, copy.min, block);

  dtTileCacheAlloc memory;
  const auto outlines =
      Own(dtAllocTileCacheContourSet(&memory), [&](auto* set) { dtFreeTileCacheContourSet(&memory, set); });
  const auto polygons =
      Own(dtAllocTileCachePolyMesh(&memory), [&](auto* set) { dtFreeTileCachePolyMesh(&memory, set); });
  Require(dtStatusSucceed(dtBuildTileCacheRegions(&memory, cells, kStepCells)), "divide into regions");
  if (cells.regCount == 0) return;
  // Where a patch lies, the outlines keep every step of the cells: drawn straighter, the ground on each side of the
  // patch's edge took its own steps, so that the two shared no edge there and the patch stood walled off in places.
  const float outlineError = patches.empty() ? kOutlineError : 0;
  Require(dtStatusSucceed(dtBuildTileCacheContours(&memory, cells, kStepCells, outlineError, *outlines)) &&
              dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *outlines, *polygons)),
          "divide into polygons");
  if (polygons->npolys == 0) return;

  dtNavMeshCreateParams params = ParamsOf(*polygons, copy.min, copy.max);
  params.tileX = place.x;
  params.tileY = place.z;
  params.tileLayer = index;
  const LinkLists links(passages, params);
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size), "store");
  dtTileRef tile = 0;
  // Once added, the data belongs to the mesh, which frees it with the tile; if the tile is
  // refused, it has to be freed here.
  if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, &tile))) {
    dtFree(data);
    throw Error("The navigation mesh has no room for another tile");
  }
  // Noted at once, so that the next Publish can take out this layer even if a later one fails.
  published.push_back(tile);
}

}  // namespace pelluna::navigation
