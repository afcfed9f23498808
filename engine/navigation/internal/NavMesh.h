#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <set>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/internal/Tile.h"

namespace pelluna::navigation {

/// A point on a polygon of the mesh.
struct Spot {
  dtPolyRef polygon = 0;
  Vector3 point;
};

/// The polygons that a path runs through.
struct Route {
  std::vector<dtPolyRef> polygons;
  Vector3 end;
  PathStatus status = PathStatus::Invalid;
};

struct Corner {
  Vector3 point;
  /// The link that begins here, or 0.
  dtPolyRef link = 0;
};

/// The one navigation mesh. Changes are only noted when they happen; before the next use, the tiles that they touch
/// are made anew.
class NavMesh {
 public:
  static constexpr int kLongestRoute = 1024;
  /// How far a walker, or the start of a path, and how far a goal may be from the mesh.
  static constexpr float kStartReach = 4;
  static constexpr float kGoalReach = 32;

  static NavMesh& Get();
  /// Get, with every noted change worked in.
  static NavMesh& Current();

  NavMesh();

  void SetSurface(const NavSurface& surface, std::vector<Piece> pieces);
  void RemoveSurface(const NavSurface& surface);
  /// Adds it, or has it read again.
  void Note(const NavObstacle& obstacle);
  void Note(const NavLink& link);
  void Note(const NavArea& area);
  void Remove(const NavObstacle& obstacle);
  void Remove(const NavLink& link);
  void Remove(const NavArea& area);

  bool IsEmpty() const { return tiles.empty(); }
  /// Changes whenever spots and routes found earlier may have become invalid.
  int Revision() const { return revision; }
  /// The obstacles that do not carve.
  const std::vector<Block>& LooseBlocks() const { return looseBlocks; }

  std::optional<Spot> Nearest(Vector3 point, float maxDistance) const;
  bool IsDear(dtPolyRef polygon) const;
  /// The kind of ground, which stands for the area that it lies in, or for plain ground.
  unsigned char KindOf(dtPolyRef polygon) const;
  /// Polygons are flat and cut across bumps and bends. This is the spot at the height of the ground itself.
  Vector3 OnGround(const Spot& spot) const;
  /// The spot moved so far towards the middle of its polygon.
  Vector3 Inwards(const Spot& spot, float distance) const;
  Route FindRoute(const Spot& from, const Spot& to) const;
  /// The first is `from`, and the last is `to`.
  std::vector<Corner> CornersOf(Vector3 from, Vector3 to, std::span<const dtPolyRef> polygons) const;

  dtNavMeshQuery query;
  /// Knows what each kind of ground costs to cross.
  dtQueryFilter filter;
  /// For a straight way, as a ray finds it, which knows no costs: it stops short of dearer ground.
  dtQueryFilter straight;

 private:
  /// An obstacle or a link, and how it was when it last changed the mesh.
  template <class Shape, class Source>
  struct Tracked {
    const Source* source;
    std::optional<Shape> shape;
    bool stale = true;
  };

  /// The length of a way through these polygons, the stretches on dearer ground counted as many times as they cost.
  float CostOf(std::span<const Vector3> way, std::span<const dtPolyRef> polygons, const dtQueryFilter& costs) const;
  void Refresh();
  void RefreshGround();
  void Publish(TilePlace place);
  void Touch(const Bounds& bounds);
  template <class Entry, class Source>
  void NoteIn(std::vector<Entry>& entries, const Source& source);
  template <class Entry, class Source>
  void RemoveFrom(std::vector<Entry>& entries, const Source& source);
  template <class Shape, class Source>
  void Reread(std::vector<Tracked<Shape, Source>>& entries);
  /// Gives each patch that has none a kind of ground of its own, which stands for its cost.
  void NameAreas();

  dtNavMesh mesh;
  std::map<TilePlace, Tile> tiles;
  /// The one built last comes first.
  std::vector<std::pair<const NavSurface*, std::vector<Piece>>> surfaces;
  std::vector<Tracked<Block, NavObstacle>> obstacles;
  std::vector<Tracked<Passage, NavLink>> links;
  std::vector<Tracked<Patch, NavArea>> patches;
  std::vector<Block> looseBlocks;
  std::set<TilePlace> staleTiles;
  bool stale = false;
  bool groundStale = false;
  int revision = 0;
};

}  // namespace pelluna::navigation
