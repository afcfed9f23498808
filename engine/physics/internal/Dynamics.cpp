/*
 * Adapts Bullet's world to fixtures, which carry layers and lead to materials. Two solids pass
 * needBroadphaseCollision if at least one pair of their parts is allowed; inside compounds
 * MayPartsCollide then tests the single parts, and ApplyMaterials sets friction and bounce on new
 * contact points. The constructor installs these hooks, and currentRules lets the free functions
 * reach the rules of the world built last.
 */
#include "engine/physics/internal/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

namespace pelluna::physics {
namespace {

constexpr float kSecondsUntilSleep = 0.4f;
constexpr float kBounceThreshold = 2;
constexpr float kWakeMargin = 0.05f;
constexpr int kPerturbations = 3;

const CollisionFilter* currentRules = nullptr;

const Solid& SolidOf(const btBroadphaseProxy* proxy) {
  return *static_cast<const Solid*>(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Shapes carry their fixture as user pointer, which Simulation::Rebuild sets. A shape without one
// cannot be judged here and passes.
bool MayPartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* first = static_cast<const Fixture*>(a->getUserPointer());
  const auto* second = static_cast<const Fixture*>(b->getUserPointer());
  return !first || !second || currentRules->Allow(*first, *second);
}

// For 0.6 and 0.2, Minimum gives 0.2, Multiply 0.12, Maximum 0.6 and the default, the average,
// 0.4.
float Blend(float a, float b, MaterialBlend blend) {
  switch (blend) {
    case MaterialBlend::Minimum: return std::min(a, b);
    case MaterialBlend::Multiply: return a * b;
    case MaterialBlend::Maximum: return std::max(a, b);
    default: return (a + b) / 2;
  }
}

const PhysicsMaterial& MaterialOf(const btCollisionObjectWrapper* wrapper, int child) {
  static const PhysicsMaterial kPlain;
  const Ref<PhysicsMaterial>& material =
      static_cast<const Solid*>(wrapper->getCollisionObject())->Part(child).collider->GetMaterial();
  return material ? *material : kPlain;
}

// Bullet calls this where at least one of the objects has CF_CUSTOM_MATERIAL_CALLBACK, which
// Simulation::Assemble sets on free bodies. If the materials name different blends, the larger
// enum value wins.
bool ApplyMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstChild,
                    const btCollisionObjectWrapper* second, int, int secondChild) {
  const PhysicsMaterial& a = MaterialOf(first, firstChild);
  const PhysicsMaterial& b = MaterialOf(second, secondChild);
  point.m_combinedFriction = Blend(a.friction, b.friction, std::max(a.frictionBlend, b.frictionBlend));
  point.m_combinedRestitution = Blend(a.bounciness, b.bounciness, std::max(a.bounceBlend, b.bounceBlend));
  return true;
}

}  // namespace

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  currentRules = &rules;
  gContactAddedCallback = &ApplyMaterials;
  gCompoundChildShapePairCallback = &MayPartsCollide;
  gCompoundCompoundChildShapePairCallback = &MayPartsCollide;
  gDeactivationTime = kSecondsUntilSleep;
  // This replaces Bullet's group masks. It is asked when bounds begin to overlap and not again for
  // a pair that exists, so new rules reach a body once it is added anew.
  getPairCache()->setOverlapFilterCallback(this);
  getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  onTriangles.m_numPerturbationIterations = kPerturbations;
  // Extra points are sought only while a manifold holds fewer than this many.
  onTriangles.m_minimumPointsPerturbationThreshold = kPerturbations;
  // The dispatcher looks algorithms up by the ordered pair of types, so both orders are
  // registered.
  for (const int shape : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(shape, TRIANGLE_SHAPE_PROXYTYPE, &onTriangles);
    dispatcher.registerCollisionCreateFunc(TRIANGLE_SHAPE_PROXYTYPE, shape, &onTriangles);
  }
  // Each body is given its own gravity, as a force.
  setGravity({0, 0, 0});
}

// Uses the bounds stored in the broadphase, so a move needs one call before they are updated and
// one after. Static and kinematic solids are not changed by activate().
void Dynamics::WakeAround(const Solid& solid) {
  if (m_nonStaticRigidBodies.size() == 0) return;
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      SolidOf(proxy).activate();
      return true;
    }
  } waker;
  const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
  const btBroadphaseProxy& proxy = *solid.getBroadphaseHandle();
  broadphase.aabbTest(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin, waker);
}

std::optional<Dynamics::Overlap> Dynamics::FindOverlap(btCollisionObject& a, btCollisionObject& b) {
  struct Deepest : ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      const float depth = -point.getDistance();
      if (depth < 0 || (overlap && overlap->depth >= depth)) return 0;
      // The contact normal points from the second object to the first. Bullet may have swapped the
      // two, and then the normal is reversed so that it still leads a out of b.
      overlap = Overlap{first->getCollisionObject() == own ? point.m_normalWorldOnB : -point.m_normalWorldOnB, depth};
      return 0;
    }

    const btCollisionObject* own = nullptr;
    std::optional<Overlap> overlap;
  } deepest;
  deepest.own = &a;
  contactPairTest(&a, &b, deepest);
  return deepest.overlap;
}

// A body without parts finds nothing to allow, so it never pairs, and the contact code can count
// on parts[0].
bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (SolidOf(a).isStaticOrKinematicObject() && SolidOf(b).isStaticOrKinematicObject()) return false;
  for (const Fixture* first : SolidOf(a).parts) {
    for (const Fixture* second : SolidOf(b).parts) {
      if (rules.Allow(*first, *second)) return true;
    }
  }
  return false;
}

// Anything but an awake rigid body keeps its old bounds until updateSingleAabb is called, as
// Simulation::Refresh does.
void Dynamics::updateAabbs() {
  for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
    if (m_nonStaticRigidBodies[index]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[index]);
  }
}

}  // namespace pelluna::physics
