/*
 * Reads the scene into plain shapes in world space. CollectPieces finds the colliders or renderers
 * that a surface asks for, drops those that a modifier, a layer or a moving parent rules out, and
 * turns the rest into triangles. The Of methods take a snapshot of an obstacle, area or link;
 * NavMesh compares it with the one before through IsLike, and uses Reach to find the tiles that
 * have to be made again.
 */
#include "engine/navigation/internal/Scenery.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavModifier.h"
#include "engine/navigation/internal/Tile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/modelling/Primitives.h"

namespace pelluna::navigation {
namespace {

constexpr float kSmallestMove = 0.05f;
constexpr modelling::Finish kCoarse{.round = 0, .detail = 0.5f};

bool IsNear(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < kSmallestMove; }

std::vector<Triangle> TrianglesOf(const MeshData& mesh, const Matrix4& matrix, bool walkable) {
  const std::vector<uint32_t> indices = mesh.Triangles();
  const auto corner = [&](size_t at) { return matrix.MultiplyPoint(mesh.positions[indices[at]]); };
  const bool mirrored = matrix.Determinant() < 0;
  std::vector<Triangle> triangles;
  for (size_t at = 0; at + 2 < indices.size(); at += 3) {
    // A mirroring matrix turns the winding over. Swapping two corners keeps the normal on the
    // outer side, which decides later whether the ground can be walked on.
    const Triangle triangle{{corner(at), corner(at + (mirrored ? 2 : 1)), corner(at + (mirrored ? 1 : 2))}, walkable};
    // One infinite or NaN coordinate spoils the sum, so a single test covers all three corners.
    if (std::isfinite((triangle.corners[0] + triangle.corners[1] + triangle.corners[2]).SqrMagnitude())) {
      triangles.push_back(triangle);
    }
  }
  return triangles;
}

std::vector<Triangle> TrianglesOf(const Collider& collider, bool walkable) {
  // Two across, so that scaling by the extents, which are half sizes, gives the full size: 0.5
  // makes a box 1 wide.
  static const MeshData kBox = modelling::Box({2, 2, 2}, kCoarse);
  static const MeshData kBall = modelling::Sphere({2, 2, 2}, kCoarse);
  const ColliderGeometry geometry = collider.Geometry();
  const SceneObject& object = *collider.Object();
  const Vector3 center = object.TransformPoint(collider.Center());
  const Matrix4 matrix = Matrix4::Trs(center, object.Rotation(), geometry.extents);
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Box: return TrianglesOf(kBox, matrix, walkable);
    case ColliderGeometry::Kind::Sphere: return TrianglesOf(kBall, matrix, walkable);
    case ColliderGeometry::Kind::Capsule: {
      const Vector3 extents = geometry.extents;
      const float radius = std::min({extents.x, extents.y, extents.z});
      if (radius <= 0) return {};
      // Taking the radius off leaves the long axis alone: (0.5, 0.5, 1) becomes (0, 0, 0.5), and
      // the upright capsule is laid along z.
      const Quaternion along = Quaternion::FromToRotation(Vector3::Up(), extents - Vector3::One() * radius);
      const MeshData capsule =
          modelling::Capsule(Vector3(radius, std::max({extents.x, extents.y, extents.z}), radius) * 2, kCoarse);
      return TrianglesOf(capsule, Matrix4::Trs(center, object.Rotation() * along, Vector3::One()), walkable);
    }
    default: return geometry.mesh ? TrianglesOf(geometry.mesh->Data(), matrix, walkable) : std::vector<Triangle>();
  }
}

// The nearest enabled modifier counts, beginning with the object itself; a disabled one lets those
// above it speak.
Weak<NavModifier> ModifierOf(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->ParentPointer()) {
    const Weak<NavModifier> modifier = at->GetComponent<NavModifier>();
    if (modifier && modifier->IsEnabled()) return modifier;
  }
  return nullptr;
}

// What may move is left out of the ground, and a parent that may move carries its children along,
// so the whole chain is asked.
bool IsScenery(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->ParentPointer()) {
    if (at->IsMarkedForDestruction()) return false;
    if (at->GetComponent<NavAgent>() || at->GetComponent<NavObstacle>() || at->GetComponent<RigidBody>()) return false;
  }
  return true;
}

template <class Source, class Read>
std::vector<Piece> Collect(const NavSurface& surface, const Read& read) {
  std::vector<Piece> pieces;
  const bool children = surface.collect == NavCollect::Children;
  for (const Weak<Source>& source : children ? surface.FindAllInChildren<Source>() : FindAllInScene<Source>()) {
    const SceneObject& object = *source->Object();
    const Weak<NavModifier> modifier = ModifierOf(object);
    // A modifier decides by itself; without one, NavCollect::Marked turns the source away. Ground
    // that is not walkable is still collected, for it blocks.
    if (modifier ? modifier->ignore : surface.collect == NavCollect::Marked) continue;
    if (!Layer::InMask(object.GetLayer(), surface.layers) || !IsScenery(object)) continue;
    pieces.push_back({source, read(*source, !modifier || modifier->walkable)});
  }
  return pieces;
}

}  // namespace

std::vector<Piece> CollectPieces(const NavSurface& surface) {
  if (surface.geometry == NavGeometry::Colliders) {
    return Collect<Collider>(surface, [](const Collider& collider, bool walkable) {
      return collider.IsEnabled() && !collider.IsTrigger() ? TrianglesOf(collider, walkable) : std::vector<Triangle>();
    });
  }
  return Collect<MeshRenderer>(surface, [](const MeshRenderer& renderer, bool walkable) {
    if (!renderer.GetMesh()) return std::vector<Triangle>();
    return TrianglesOf(renderer.GetMesh()->Data(), renderer.Object()->WorldMatrix(), walkable);
  });
}

Block Block::Of(const NavObstacle& obstacle) {
  Block block =
      Of(*obstacle.Object(), obstacle.Center(), obstacle.Size(), obstacle.Shape() == NavObstacleShape::Cylinder);
  block.carving = obstacle.IsCarving();
  return block;
}

Block Block::Of(const SceneObject& object, Vector3 center, Vector3 size, bool round) {
  const Vector3 right = object.Right();
  // A right that points almost straight up has too little level length to tell the heading.
  // Otherwise a right of (0, 0, -1) gives atan2(1, 0), a quarter turn.
  const Vector3 level = std::abs(right.y) < 0.9f ? right : object.Forward();
  Block block{.center = object.TransformPoint(center), .turn = std::atan2(-level.z, level.x), .round = round};
  const Matrix4 unturn = Matrix4::Rotate(Quaternion::Euler(0, -block.turn * Math::kRadToDeg, 0));
  size = Vector3::Max(size, -size);
  // With the heading taken out, what tilt is left only widens the box until it holds the tilted
  // shape.
  block.extents = Bounds({}, size).Transformed(unturn * object.WorldMatrix()).extents;
  if (block.round) block.extents.x = block.extents.z = std::max(block.extents.x, block.extents.z);
  return block;
}

// Carve widens a block by about one agent radius, so this holds all that it cuts, with one to
// spare. Only x and z choose tiles.
Bounds Block::Reach() const { return {center, Vector3::One() * (2 * (Radius() + 2 * Navigation::kAgentRadius))}; }

bool Block::IsLike(const Block& other) const {
  // The turn counts by how far it moves the rim: 0.02 radians at a radius of 2 is 0.04, still
  // alike.
  return round == other.round && carving == other.carving && IsNear(center, other.center) &&
         IsNear(extents, other.extents) && std::abs(turn - other.turn) * Radius() < kSmallestMove;
}

Patch Patch::Of(const NavArea& area) {
  return {.box = Block::Of(*area.Object(), area.Center(), area.Size(), false), .cost = area.Cost()};
}

Bounds Patch::Reach() const {
  const float across = 2 * (box.Radius() + Tile::kCell);
  return {box.center, Vector3(across, 2 * box.extents.y, across)};
}

bool Patch::IsLike(const Patch& other) const { return cost == other.cost && box.IsLike(other.box); }

Passage Passage::Of(const NavLink& link) {
  const SceneObject& object = *link.Object();
  return {object.Position() + object.TransformDirection(link.StartPoint()),
          object.Position() + object.TransformDirection(link.EndPoint()), link.IsTwoWay()};
}

// The ends may lie either way round on each axis: a start of (5, 0, 1) and an end of (2, 0, 3)
// give (2, 0, 1) to (5, 0, 3).
Bounds Passage::Reach() const { return Bounds::FromMinMax(Vector3::Min(start, end), Vector3::Max(start, end)); }

bool Passage::IsLike(const Passage& other) const {
  return twoWay == other.twoWay && IsNear(start, other.start) && IsNear(end, other.end);
}

}  // namespace pelluna::navigation
