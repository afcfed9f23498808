#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include "engine/physics/internal/Fixture.h"
#include "engine/scene/CollisionFilter.h"

namespace pelluna::physics {

/// What Bullet's world is made of. A base class, so that it is built before the world and outlasts it.
struct DynamicsParts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btGjkEpaPenetrationDepthSolver depthSolver;
  /// Finds several points of a box or hull against a triangle at once, so that one that lands flat on a mesh stays
  /// flat.
  btConvexConvexAlgorithm::CreateFunc onTriangles{&depthSolver};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, taught our rules and materials. Bullet's callbacks are global, so there is only one at a time.
class Dynamics : private DynamicsParts, private btOverlapFilterCallback, public btDiscreteDynamicsWorld {
 public:
  /// Seen from the first of two objects.
  struct Overlap {
    btVector3 wayOut;
    float depth;
  };

  Dynamics();

  /// Wakes the bodies in and next to the bounds of a solid that is in the world.
  void WakeAround(const Solid& solid);
  /// The deepest overlap of any two objects, in the world or not.
  std::optional<Overlap> FindOverlap(btCollisionObject& a, btCollisionObject& b);

  CollisionFilter rules;

 private:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  /// Bullet would look at every still solid too.
  void updateAabbs() override;
  void saveKinematicState(btScalar) override {}
  /// These contacts would stop a fast body without a bounce. Its sweep alone keeps it from passing through.
  void createPredictiveContacts(btScalar) override {}
};

}  // namespace pelluna::physics
