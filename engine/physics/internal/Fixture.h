#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Shape.h"

namespace pelluna::physics {

/// Colliders and bodies join the simulation before the game components that become active with them.
constexpr int kCreationOrder = -1000;

/// What Bullet collides: a fixture that stands alone, or all solid fixtures of a free body.
struct Solid : btRigidBody {
  Solid() : btRigidBody(0, nullptr, nullptr) {}

  bool IsInWorld() const { return getBroadphaseHandle() != nullptr; }
  /// `child` is the index that a contact point gives, which means something only in a compound.
  Fixture& Part(int child) const { return *parts[child >= 0 && child < std::ssize(parts) ? child : 0]; }

  std::vector<Fixture*> parts;
  /// As it was before the last step.
  Vector3 earlierVelocity;
};

/// How much of a fixture is out of date. Each includes those before it.
enum class Staleness { Fresh, Carried, Moved, Changed };

/// The simulation's side of an enabled collider.
struct Fixture {
  const btTransform& Pose() const { return solid.getWorldTransform(); }

  Collider* collider = nullptr;
  /// Never used twice, and grows with the order of enabling, which is the order of everything that is reported.
  uint64_t id = 0;
  Mover* mover = nullptr;
  ColliderGeometry geometry;
  std::optional<Shape> shape;
  /// Has the shape and pose for queries. It is in Bullet's world unless this is a trigger or a part of a free body.
  Solid solid;
  btTransform poseInBody;
  btDbvtNode* leaf = nullptr;
  int layer = 0;
  bool trigger = false;

  Staleness staleness = Staleness::Fresh;
  /// Its overlaps with triggers have to be looked at again.
  bool stirred = false;
  /// It has been moved since its first step.
  bool roams = false;
  int64_t firstStep = 0;
  /// Whether anybody handles its contacts, as found in that step.
  bool heard = false;
  int64_t heardStep = -1;
};

/// The simulation's side of an enabled body.
struct Mover {
  RigidBody* body = nullptr;
  /// Triggers too.
  std::vector<Fixture*> fixtures;
  /// In Bullet's world while the body is free. Its origin is the centre of mass.
  Solid solid;
  btTransform solidInObject = btTransform::getIdentity();
  /// Set unless the body has exactly one part, whose shape it then shares.
  std::unique_ptr<btCollisionShape> ownShape;
  float innerRadius = 1;

  Vector3 acceleration;
  Vector3 angularAcceleration;
  std::optional<Vector3> targetPosition;
  std::optional<Quaternion> targetRotation;

  bool stale = false;
  bool awaitsWriting = false;
};

/// The simulation's side of an enabled hinge.
struct Hinge {
  HingeJoint* joint = nullptr;
  /// The bodies that the constraint holds while it exists. No second one means the world.
  Mover* first = nullptr;
  Mover* second = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  /// The hinge's frame in the first object's space, and in the second's or the world's, as first put together.
  std::optional<btTransform> inFirst;
  btTransform inSecond;
  /// Whether `inSecond` is in a connected body's space rather than the world's.
  bool onBody = false;
  bool stale = true;
};

}  // namespace pelluna::physics
