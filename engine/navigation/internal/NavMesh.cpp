/*
 * Keeps the Detour mesh in step with the scene and answers questions about it. Changes arrive as
 * notes that set stale flags; Refresh, which Current runs, rereads the noted sources, collects the
 * tiles under their old and new reach, and has those built again. Queries do not refresh by
 * themselves. A path goes from Nearest, which gives spots, through FindRoute, which gives
 * polygons, to CornersOf, which gives points. Spots and routes hold polygon references, which go
 * out of date when their tile is published again.
 */
#include "engine/navigation/internal/NavMesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_set>

#include "core/diagnostics/Error.h"
#include "engine/scene/World.h"

namespace pelluna::navigation {
namespace {

// Together these fill the 22 bits that Detour has for them.
constexpr int kMostTiles = 1 << 13;
constexpr int kMostPolygonsInTile = 1 << 9;
constexpr int kMostSearchNodes = 8192;
constexpr int kMostCorners = 256;

NavMesh* instance = nullptr;

const bool kResets = World::AddReset([] { delete std::exchange(instance, nullptr); });

bool ShapesMesh(const Block& block) { return block.carving; }
bool ShapesMesh(const Passage&) { return true; }
bool ShapesMesh(const Patch&) { return true; }

template <class Shape, class Entries>
std::vector<Shape> ShapesAt(const Entries& entries, TilePlace place) {
  std::vector<Shape> shapes;
  for (const auto& entry : entries) {
    // Every entry must have been read by now, which is why Refresh rereads the lists before it
    // publishes.
    const Bounds reach = entry.shape->Reach();
    const Vector3 corner(place.x * Tile::kSize, reach.center.y, place.z * Tile::kSize);
    const Bounds square = Bounds::FromMinMax(corner, corner + Vector3(Tile::kSize, 0, Tile::kSize));
    if (ShapesMesh(*entry.shape) && reach.Intersects(square)) shapes.push_back(*entry.shape);
  }
  return shapes;
}

Bounds ReachOf(const Triangle& triangle) {
  const auto& [a, b, c] = triangle.corners;
  Bounds bounds = Bounds::FromMinMax(Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c)));
  // A tile is built with a border of its neighbours' cells, so a triangle just outside the square
  // has to reach it too.
  bounds.Expand(2 * Tile::kBorder * Tile::kCell);
  return bounds;
}

}  // namespace

NavMesh& NavMesh::Get() {
  if (!instance) instance = new NavMesh;
  return *instance;
}

NavMesh& NavMesh::Current() {
  Get().Refresh();
  return *instance;
}

NavMesh::NavMesh() {
  const dtNavMeshParams params{{0, 0, 0}, Tile::kSize, Tile::kSize, kMostTiles, kMostPolygonsInTile};
  if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kMostSearchNodes))) {
    throw Error("The navigation mesh cannot be set up");
  }
  straight.setExcludeFlags(Tile::kDear);
}

// Changes

void NavMesh::SetSurface(const NavSurface& surface, std::vector<Piece> pieces) {
  RemoveSurface(surface);
  // Put first, so that its pieces win in RefreshGround where two surfaces have collected the same
  // source.
  surfaces.emplace(surfaces.begin(), &surface, std::move(pieces));
  stale = groundStale = true;
}

void NavMesh::RemoveSurface(const NavSurface& surface) {
  if (std::erase_if(surfaces, [&](const auto& entry) { return entry.first == &surface; })) stale = groundStale = true;
}

// Sources are told apart by address, and the address is kept, so each has to be removed before it
// goes away. A new entry starts stale and without a shape, which leaves the reading to Reread.
template <class Entry, class Source>
void NavMesh::NoteIn(std::vector<Entry>& entries, const Source& source) {
  stale = true;
  for (Entry& entry : entries) {
    if (entry.source != &source) continue;
    entry.stale = true;
    return;
  }
  entries.push_back({&source});
}

template <class Entry, class Source>
void NavMesh::RemoveFrom(std::vector<Entry>& entries, const Source& source) {
  stale = true;
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.source == &source; });
  if (found == entries.end()) return;
  // The shape as last read is what the tiles were cut with; the source may have moved since. An
  // entry that was never read has left no mark.
  if (found->shape && ShapesMesh(*found->shape)) Touch(found->shape->Reach());
  entries.erase(found);
}

template <class Shape, class Source>
void NavMesh::Reread(std::vector<Tracked<Shape, Source>>& entries) {
  for (Tracked<Shape, Source>& entry : entries) {
    if (!std::exchange(entry.stale, false)) continue;
    const Shape shape = Shape::Of(*entry.source);
    // The comparison is with the shape that the mesh was last made with, so small moves add up:
    // with a limit of 0.05, steps of 0.02 are passed over at 0.02 and 0.04 and worked in at 0.06.
    if (entry.shape && entry.shape->IsLike(shape)) continue;
    if (entry.shape && ShapesMesh(*entry.shape)) Touch(entry.shape->Reach());
    if (ShapesMesh(shape)) Touch(shape.Reach());
    entry.shape = shape;
  }
}

void NavMesh::Note(const NavObstacle& obstacle) { NoteIn(obstacles, obstacle); }
void NavMesh::Note(const NavLink& link) { NoteIn(links, link); }
void NavMesh::Note(const NavArea& area) { NoteIn(patches, area); }
void NavMesh::Remove(const NavObstacle& obstacle) { RemoveFrom(obstacles, obstacle); }
void NavMesh::Remove(const NavLink& link) { RemoveFrom(links, link); }
void NavMesh::Remove(const NavArea& area) { RemoveFrom(patches, area); }

void NavMesh::NameAreas() {
  // The kinds between nothing and plain ground, which is the last.
  constexpr int kMostKinds = DT_TILECACHE_WALKABLE_AREA - 1;
  std::bitset<DT_TILECACHE_WALKABLE_AREA> taken;
  // Needs every patch read, as the shape is taken without a check. The numbers of removed patches
  // are missing here and can be given out again, since Touch has marked the tiles that still carry
  // them.
  for (const auto& patch : patches) taken.set(patch.shape->area);
  for (auto& patch : patches) {
    Patch& shape = *patch.shape;
    if (shape.area != 0) continue;
    int free = 1;
    while (free <= kMostKinds && taken.test(free)) ++free;
    if (free <= kMostKinds) {
      shape.area = static_cast<unsigned char>(free);
      taken.set(free);
      filter.setAreaCost(free, shape.cost);
      continue;
    }
    // More areas at once than the mesh tells apart: this one shares the kind of the one nearest to it in cost.
    const auto nearest = std::ranges::min_element(patches, std::less(), [&](const auto& other) {
      // A patch still without a kind counts as infinitely far. Where the kinds cost 4 and 9, a
      // patch of cost 5 joins the 4 and is charged as 4.
      return other.shape->area != 0 ? std::abs(other.shape->cost - shape.cost) : Math::kInfinity;
    });
    shape.area = nearest->shape->area;
  }
}

void NavMesh::Touch(const Bounds& bounds) {
  for (const TilePlace place : Tile::PlacesOf(bounds)) {
    if (tiles.contains(place)) staleTiles.insert(place);
  }
}

// The order matters: shapes are read before NameAreas and Publish use them, and layers are made
// for all waiting tiles before the first is published, because Publish may erase a tile that
// `waiting` points to.
void NavMesh::Refresh() {
  if (!std::exchange(stale, false)) return;
  if (std::exchange(groundStale, false)) RefreshGround();
  Reread(obstacles);
  Reread(links);
  Reread(patches);
  NameAreas();
  looseBlocks.clear();
  for (const auto& obstacle : obstacles) {
    if (!obstacle.shape->carving) looseBlocks.push_back(*obstacle.shape);
  }
  std::vector<Tile*> waiting;
  for (const TilePlace place : staleTiles) waiting.push_back(&tiles.at(place));
  Tile::MakeLayersOf(waiting);
  for (const TilePlace place : std::exchange(staleTiles, {})) Publish(place);
}

void NavMesh::RefreshGround() {
  std::map<TilePlace, std::vector<Triangle>> ground;
  // An empty list for each tile there is, so that one that has lost its ground hears of it.
  for (const auto& [place, tile] : tiles) ground[place];
  std::unordered_set<const Component*> taken;
  for (const auto& [surface, pieces] : surfaces) {
    for (const Piece& piece : pieces) {
      // A source that is gone is skipped, and one that several surfaces collected counts once, as
      // the newest of them read it.
      if (!piece.source || !taken.insert(piece.source.Get()).second) continue;
      for (const Triangle& triangle : piece.triangles) {
        for (const TilePlace place : Tile::PlacesOf(ReachOf(triangle))) ground[place].push_back(triangle);
      }
    }
  }
  for (auto& [place, triangles] : ground) {
    // SetTriangles answers false for the same triangles as before, which spares tiles that a
    // rebuilt surface did not change.
    if (tiles.try_emplace(place, place).first->second.SetTriangles(std::move(triangles))) staleTiles.insert(place);
  }
}

void NavMesh::Publish(TilePlace place) {
  Tile& tile = tiles.at(place);
  tile.Publish(mesh, ShapesAt<Block>(obstacles, place), ShapesAt<Passage>(links, place),
               ShapesAt<Patch>(patches, place));
  if (tile.IsEmpty()) tiles.erase(place);
  ++revision;
}

// Queries

bool NavMesh::IsDear(dtPolyRef polygon) const {
  unsigned short flags = 0;
  return dtStatusSucceed(mesh.getPolyFlags(polygon, &flags)) && (flags & Tile::kDear);
}

unsigned char NavMesh::KindOf(dtPolyRef polygon) const {
  unsigned char area = 0;
  return dtStatusSucceed(mesh.getPolyArea(polygon, &area)) ? area : 0;
}

std::optional<Spot> NavMesh::Nearest(Vector3 point, float maxDistance) const {
  // The negated test also turns away NaN, and the squared length is not finite if any coordinate
  // is not.
  if (IsEmpty() || !(maxDistance >= 0) || !std::isfinite(point.SqrMagnitude())) return {};
  // A search costs by its area, so it begins small.
  constexpr float kFarthest = 1024;
  maxDistance = Math::Clamp(maxDistance, 1e-3f, kFarthest);
  for (float reach = 0.5f;; reach *= 4) {
    // For 32 the reaches are 0.5, 2, 8 and 32; for 4 they are 0.5, 2 and 4. The cap makes the last
    // one equal to maxDistance, which ends the loop.
    reach = std::min(reach, maxDistance);
    const Vector3 extents(reach, reach + Navigation::kAgentHeight, reach);
    Spot spot;
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    // The box also takes in points beyond the reach, at its corners and above or below; such a
    // find leads to a wider search.
    if (spot.polygon && Vector3::Distance(point, OnGround(spot)) <= reach) return spot;
    if (reach == maxDistance) return {};
  }
}

Vector3 NavMesh::OnGround(const Spot& spot) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(spot.polygon, &tile, &polygon))) return spot.point;
  const dtMeshHeader& header = *tile->header;
  // Tiles are published with their place as x and y and with their layer's index, which leads from
  // the polygon back to the heights. Where no walkable cell is near, the polygon's own height
  // stays.
  return spot.point.WithY(tiles.at({header.x, header.y}).HeightAt(header.layer, spot.point).value_or(spot.point.y));
}

// The polygon is convex, so the line to the mean of its corners stays inside it, and MoveTowards
// stops at that mean however large the distance.
Vector3 NavMesh::Inwards(const Spot& spot, float distance) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(spot.polygon, &tile, &polygon)) || polygon->vertCount == 0)
    return spot.point;
  Vector3 middle;
  for (int corner = 0; corner < polygon->vertCount; ++corner) {
    const float* vertex = &tile->verts[polygon->verts[corner] * 3];
    middle += Vector3(vertex[0], vertex[1], vertex[2]);
  }
  return Vector3::MoveTowards(spot.point, middle / static_cast<float>(polygon->vertCount), distance);
}

Route NavMesh::FindRoute(const Spot& from, const Spot& to) const {
  std::array<dtPolyRef, kLongestRoute> polygons;
  // The search goes by the middles of edges and can miss a straight way, so that is tried first. A ray knows no costs:
  // it stops at dearer ground.
  dtRaycastHit hit{.path = polygons.data(), .maxPath = kLongestRoute};
  query.raycast(from.polygon, &from.point.x, &to.point.x, &straight, 0, &hit);
  int count = hit.pathCount;
  if (count == 0 || polygons[count - 1] != to.polygon) {
    // A way to a point inside an area is not charged for that area: it goes in as it would over plain ground. So does
    // a way out of the area that it starts in, which would otherwise leave by the nearest edge and go round.
    dtQueryFilter toward = filter;
    if (IsDear(to.polygon)) toward.setAreaCost(KindOf(to.polygon), 1);
    if (IsDear(from.polygon)) toward.setAreaCost(KindOf(from.polygon), 1);
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &toward, polygons.data(), &count,
                   kLongestRoute);
    // Where dearer ground stands on the straight way, the search may lead round it by a corner that it finds cheaper
    // from the middle of an edge than it is. The straight way is taken if it costs less.
    std::array<dtPolyRef, kLongestRoute> across;
    dtRaycastHit plain{.path = across.data(), .maxPath = kLongestRoute};
    // Without patches this ray would only repeat the first, so it stays empty and the comparison
    // below is skipped.
    if (!patches.empty()) query.raycast(from.polygon, &from.point.x, &to.point.x, &toward, 0, &plain);
    const std::span found(polygons.data(), count), ray(across.data(), plain.pathCount);
    if (count > 0 && !ray.empty() && ray.back() == to.polygon && found.back() == to.polygon) {
      std::vector<Vector3> way;
      for (const Corner& corner : CornersOf(from.point, to.point, found)) way.push_back(corner.point);
      const Vector3 line[] = {from.point, to.point};
      // A straight way of 10 with 2 of it on ground of cost 3 comes to 14, so it beats a way round
      // of 15.
      if (CostOf(line, ray, toward) < CostOf(way, found, toward)) {
        std::ranges::copy(ray, polygons.begin());
        count = plain.pathCount;
      }
    }
  }
  if (count == 0) return {};
  Route route{{polygons.begin(), polygons.begin() + count}, to.point, PathStatus::Complete};
  if (route.polygons.back() != to.polygon) {
    route.status = PathStatus::Partial;
    query.closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
  }
  return route;
}

float NavMesh::CostOf(std::span<const Vector3> way, std::span<const dtPolyRef> polygons,
                      const dtQueryFilter& costs) const {
  float cost = 0;
  for (size_t at = 1; at < way.size(); ++at) cost += (way[at] - way[at - 1]).XZ().Magnitude();
  // The way lies in the polygons, so the stretch of it in each of them that is dearer is only counted again.
  for (const dtPolyRef reference : polygons) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(reference, &tile, &polygon))) continue;
    const float extra = costs.getAreaCost(polygon->getArea()) - 1;
    if (polygon->getType() != DT_POLYTYPE_GROUND || extra <= 0) continue;
    float corners[DT_VERTS_PER_POLYGON * 3];
    for (int index = 0; index < polygon->vertCount; ++index) {
      dtVcopy(&corners[index * 3], &tile->verts[polygon->verts[index] * 3]);
    }
    for (size_t at = 1; at < way.size(); ++at) {
      float enters = 0, leaves = 0;
      int enteringEdge = 0, leavingEdge = 0;
      if (dtIntersectSegmentPoly2D(&way[at - 1].x, &way[at].x, corners, polygon->vertCount, enters, leaves,
                                   enteringEdge, leavingEdge)) {
        // Enters and leaves are fractions of the stretch: from 0.25 to 0.75 of a stretch of 8, at
        // a cost of 3, adds 0.5 * 8 * 2 = 8.
        cost += (leaves - enters) * (way[at] - way[at - 1]).XZ().Magnitude() * extra;
      }
    }
  }
  return cost;
}

std::vector<Corner> NavMesh::CornersOf(Vector3 from, Vector3 to, std::span<const dtPolyRef> polygons) const {
  float points[kMostCorners][3];
  unsigned char flags[kMostCorners];
  dtPolyRef entered[kMostCorners];
  int count = 0;
  // Pulls the way tight through the polygons. If it fails, count stays 0 and no corners come back;
  // those beyond kMostCorners are cut off.
  query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), points[0], flags, entered,
                         &count, kMostCorners);
  std::vector<Corner> corners;
  for (int at = 0; at < count; ++at) {
    const bool link = flags[at] & DT_STRAIGHTPATH_OFFMESH_CONNECTION;
    corners.push_back({{points[at][0], points[at][1], points[at][2]}, link ? entered[at] : 0});
  }
  return corners;
}

}  // namespace pelluna::navigation
