/*
 * Builds the Bullet shape for a collider's geometry. The constructor picks a box, sphere, capsule,
 * hull or triangle mesh, and falls back to a tiny sphere where there are no triangles, so there is
 * a shape in each case. The measurements come from the shape's bounds along its own axes, not from
 * its true surface.
 */
#include "engine/physics/internal/Shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>

#include "engine/physics/internal/Convert.h"
#include "engine/render/Mesh.h"

namespace pelluna::physics {
namespace {

/// Keeps a shape of zero scale from dividing by zero.
constexpr float kSmallestExtent = 1e-4f;
/// Edges are rounded by this much.
constexpr float kMargin = 0.005f;
/// A hull of more points than this is approximated.
constexpr int kMostHullPoints = 512;

std::unique_ptr<btCollisionShape> MakeBox(const btVector3& extents) {
  auto box = std::make_unique<btBoxShape>(extents);
  // Bullet keeps the margin inside a box's extents and lowers it for thin boxes, so the smaller
  // value is taken.
  box->setMargin(std::min(box->getMargin(), kMargin));
  return box;
}

// Extents (0.5, 1, 0.5) give a radius of 0.5 and a length of 1 between the cap centres, 2 in all
// along y. Equal extents leave no length and become a sphere.
std::unique_ptr<btCollisionShape> MakeCapsule(const btVector3& extents) {
  const int axis = extents.maxAxis();
  const float radius = extents[extents.minAxis()];
  const float length = 2 * (extents[axis] - radius);
  if (length < kSmallestExtent) return std::make_unique<btSphereShape>(radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
  return std::make_unique<btCapsuleShape>(radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vector3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& position : mesh.Data().positions)
    hull->addPoint(ToBullet(Vector3::Scale(position, scale)), false);
  // btShapeHull samples the surface with its margin included, so the margin is zero until the
  // points are final.
  hull->setMargin(0);
  if (hull->getNumPoints() > kMostHullPoints) {
    btShapeHull simpler(hull.get());
    if (simpler.buildHull(0) && simpler.numVertices() > 0) {
      hull = std::make_unique<btConvexHullShape>(&simpler.getVertexPointer()->x(), simpler.numVertices());
    }
  }
  hull->setMargin(kMargin);
  // The points were added without updating the cached bounds, which also depend on the margin.
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

Shape::Shape(const ColliderGeometry& geometry, bool convex) {
  using Kind = ColliderGeometry::Kind;
  // Primitives take the extents as half sizes. Meshes use the unclamped value as a scale, in which
  // a negative sign mirrors.
  const btVector3 extents = ToBullet(Vector3::Max(geometry.extents, Vector3::One() * kSmallestExtent));
  if (geometry.kind == Kind::Box) {
    shape = MakeBox(extents);
  } else if (geometry.kind == Kind::Sphere || geometry.kind == Kind::Capsule) {
    shape = MakeCapsule(extents);
  } else if (!geometry.mesh || geometry.mesh->Data().Triangles().empty()) {
    shape = std::make_unique<btSphereShape>(kSmallestExtent);
  } else if (convex || geometry.kind == Kind::Hull) {
    shape = MakeHull(*geometry.mesh, geometry.extents);
  } else {
    MakeTriangles(*geometry.mesh, geometry.extents);
  }
}

void Shape::MakeTriangles(const Mesh& mesh, Vector3 scale) {
  const std::vector<uint32_t> indices = mesh.Data().Triangles();
  const auto corner = [&](size_t at) { return ToBullet(Vector3::Scale(mesh.Data().positions[indices[at]], scale)); };
  // An odd number of negative factors turns triangles inside out, and two corners are swapped to
  // undo it: (-1, 1, 1) needs this, (-1, -1, 1) does not. Ray casts depend on it, as they skip
  // back faces.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  triangles = std::make_unique<btTriangleMesh>();
  for (size_t at = 0; at + 2 < indices.size(); at += 3) {
    triangles->addTriangle(corner(at), corner(at + (mirrored ? 2 : 1)), corner(at + (mirrored ? 1 : 2)));
  }
  // The shape reads the triangles in place, so they must outlive it. The members' order of
  // declaration sees to that.
  shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

btVector3 Shape::Size() const {
  btVector3 min, max;
  shape->getAabb(btTransform::getIdentity(), min, max);
  return max - min;
}

float Shape::InnerRadius() const {
  const btVector3 size = Size();
  return size[size.minAxis()] / 2;
}

// For a ball of radius 1 this is 8, the volume of its bounding box. MakeCompound uses it to weigh
// the parts.
float Shape::Volume() const {
  const btVector3 size = Size();
  return size.x() * size.y() * size.z();
}

}  // namespace pelluna::physics
