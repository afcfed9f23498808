#pragma once

#include <vector>

#include "core/math/Bounds.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

// What the mesh is made from, in world space and apart from the components that it was read from.

namespace pelluna::navigation {

struct Triangle {
  Vector3 corners[3];
  bool walkable = true;

  bool operator==(const Triangle&) const = default;
};

/// The triangles of one collider or renderer.
struct Piece {
  Weak<Component> source;
  std::vector<Triangle> triangles;
};

/// An obstacle, as an upright box or cylinder.
struct Block {
  static Block Of(const NavObstacle& obstacle);
  /// An upright box or cylinder of that size about that centre, in the object's space, turned with it.
  static Block Of(const SceneObject& object, Vector3 center, Vector3 size, bool round);

  float Radius() const { return round ? extents.x : extents.XZ().Magnitude(); }
  /// Around all that it cuts from the mesh.
  Bounds Reach() const;
  /// Whether the difference is too small to cut anew.
  bool IsLike(const Block& other) const;

  Vector3 center;
  Vector3 extents;
  /// About y, in radians.
  float turn = 0;
  bool round = false;
  bool carving = true;
};

/// Ground that costs more to cross, as an upright box.
struct Patch {
  static Patch Of(const NavArea& area);

  /// Around all the ground that it marks.
  Bounds Reach() const;
  bool IsLike(const Patch& other) const;

  Block box;
  float cost = 1;
  /// The kind of ground that the mesh marks it with, its own while there are few: none before the mesh has named it.
  unsigned char area = 0;
};

struct Passage {
  static Passage Of(const NavLink& link);

  Bounds Reach() const;
  bool IsLike(const Passage& other) const;

  Vector3 start;
  Vector3 end;
  bool twoWay = true;
};

std::vector<Piece> CollectPieces(const NavSurface& surface);

}  // namespace pelluna::navigation
