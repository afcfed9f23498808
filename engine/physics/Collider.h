#pragma once

#include <memory>
#include <optional>

#include "core/math/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Mesh;
class RigidBody;

namespace physics {
class Simulation;
struct Fixture;
}  // namespace physics

/// A collider's shape in the world, around its centre and along its object's axes, with the scale worked in.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule, Triangles, Hull };

  Kind kind = Kind::Box;
  /// Half of the size. A capsule lies along the longest; for a mesh this is the scale, with its signs.
  Vector3 extents;
  const Mesh* mesh = nullptr;
};

/// A shape that queries find and that bodies bump into or, if it is a trigger, pass through. It belongs to the nearest
/// RigidBody on its object or above. See docs/physics.md.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  static void Describe(Type<Collider>& type);

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);
  /// In the object's space.
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);
  /// None acts as a material with the default values.
  const Ref<PhysicsMaterial>& GetMaterial() const { return material; }
  void SetMaterial(const Ref<PhysicsMaterial>& value) { material = value; }

  Weak<RigidBody> Body() const;
  /// In the world. Also answers while disabled, and on a template.
  Bounds GetBounds() const;
  /// Tests this collider alone, which must be enabled.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity) const;
  /// The point itself if it lies inside.
  Vector3 ClosestPoint(Vector3 point) const;
  virtual ColliderGeometry Geometry() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

 protected:
  void NoteChange();
  /// The object's scale in the world, without signs.
  Vector3 AbsoluteScale() const;

 private:
  friend class physics::Simulation;

  Vector3 center;
  Ref<PhysicsMaterial> material;
  bool trigger = false;
  /// Exists while the collider is active and enabled.
  std::unique_ptr<physics::Fixture> fixture;
};

}  // namespace pelluna
