#include "engine/physics/internal/Simulation.h"

#include <algorithm>

#include "engine/physics/internal/Convert.h"
#include "engine/scene/World.h"

namespace pelluna::physics {
namespace {

/// Differences below this are the rounding of the hierarchy's matrices.
constexpr float kNoise = 1e-3f;
/// Of a body's inner radius. The swept ball is smaller than the body, so that it ends up in contact.
constexpr float kSweptPart = 0.8f;

Simulation* instance = nullptr;

const bool kSteps = World::AddSystem(Phase::Physics, "physics", [] {
  if (instance) instance->Step(Time::PhysicsDelta());
});
const bool kResets = World::AddReset([] { delete std::exchange(instance, nullptr); });

btTransform PoseOfCenter(const Collider& collider) {
  const SceneObject& object = *collider.Object();
  return ToBullet(object.TransformPoint(collider.Center()), object.Rotation());
}

bool IsFinite(const btTransform& pose) {
  return std::isfinite(pose.getOrigin().length2() + pose.getBasis().determinant());
}

bool IsResized(const Fixture& fixture) {
  const Vector3 extents = fixture.geometry.extents;
  return Vector3::Distance(extents, fixture.collider->Geometry().extents) > extents.Magnitude() * 1e-5f;
}

bool AreAlike(const btTransform& a, const btTransform& b) {
  float difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference < kNoise;
}

bool IsPartOfFreeBody(const Fixture& fixture) {
  return fixture.mover && !fixture.trigger && !fixture.mover->body->IsKinematic();
}

Vector3 Unlocked(Vector3 locks) { return {locks.x ? 0.0f : 1.0f, locks.y ? 0.0f : 1.0f, locks.z ? 0.0f : 1.0f}; }

/// Puts the centre of mass in the middle of the parts, weighed by their volumes.
void MakeCompound(Mover& mover) {
  btVector3 moment(0, 0, 0);
  float volume = 0;
  for (const Fixture* part : mover.solid.parts) {
    moment += part->poseInBody.getOrigin() * part->shape->Volume();
    volume += part->shape->Volume();
  }
  mover.solidInObject.setOrigin(moment / volume);
  auto compound = std::make_unique<btCompoundShape>();
  for (const Fixture* part : mover.solid.parts) {
    compound->addChildShape(mover.solidInObject.inverseTimes(part->poseInBody), part->shape->Get());
  }
  mover.ownShape = std::move(compound);
}

void GiveShape(Mover& mover) {
  const std::vector<Fixture*>& parts = mover.solid.parts;
  mover.solidInObject.setIdentity();
  mover.innerRadius = parts.empty() ? 1 : parts[0]->shape->InnerRadius();
  if (parts.size() == 1) {
    mover.solidInObject = parts[0]->poseInBody;
  } else if (parts.empty()) {
    // It touches nothing, but still needs inertia.
    mover.ownShape = std::make_unique<btSphereShape>(1);
  } else {
    MakeCompound(mover);
  }
  mover.solid.setCollisionShape(mover.ownShape ? mover.ownShape.get() : parts[0]->shape->Get());
}

}  // namespace

Simulation& Simulation::Get() {
  if (!instance) instance = new Simulation;
  return *instance;
}

Simulation& Simulation::Current() {
  Get().Synchronize();
  return *instance;
}

// Colliders

void Simulation::Add(Collider& collider) {
  collider.fixture = std::make_unique<Fixture>();
  Fixture& fixture = *collider.fixture;
  fixture.collider = &collider;
  fixture.id = nextId++;
  fixture.firstStep = step;
  fixture.solid.parts = {&fixture};
  Note(fixture, Staleness::Changed);
}

void Simulation::Remove(Collider& collider) {
  Fixture& fixture = *collider.fixture;
  Withdraw(fixture);
  if (fixture.staleness != Staleness::Fresh) std::erase(staleFixtures, &fixture);
  collider.fixture.reset();
}

void Simulation::Note(Fixture& fixture, Staleness staleness) {
  if (fixture.staleness == Staleness::Fresh) staleFixtures.push_back(&fixture);
  fixture.staleness = std::max(fixture.staleness, staleness);
}

void Simulation::NoteColliders(const SceneObject& object) {
  for (const Weak<Collider>& collider : object.FindAllInChildren<Collider>(Inactive::Include)) {
    if (Fixture* fixture = FixtureOf(*collider)) Note(*fixture, Staleness::Changed);
  }
}

void Simulation::Withdraw(Fixture& fixture) {
  if (fixture.solid.IsInWorld()) {
    dynamics.WakeAround(fixture.solid);
    dynamics.removeCollisionObject(&fixture.solid);
  }
  if (Mover* mover = std::exchange(fixture.mover, nullptr)) {
    if (!fixture.trigger) Dismantle(*mover);
    std::erase(mover->fixtures, &fixture);
  }
  index.Remove(fixture);
}

void Simulation::Rebuild(Fixture& fixture) {
  Withdraw(fixture);
  const Collider& collider = *fixture.collider;
  fixture.trigger = collider.IsTrigger();
  fixture.layer = collider.Object()->GetLayer();
  if (const Weak<RigidBody> body = collider.Body(); body && body->mover) {
    fixture.mover = body->mover.get();
    fixture.mover->fixtures.push_back(&fixture);
  }
  fixture.geometry = collider.Geometry();
  fixture.shape.emplace(fixture.geometry, fixture.trigger || IsPartOfFreeBody(fixture));
  fixture.shape->Get()->setUserPointer(&fixture);
  fixture.solid.setCollisionShape(fixture.shape->Get());

  if (IsPartOfFreeBody(fixture)) {
    Dismantle(*fixture.mover);
  } else if (!fixture.trigger) {
    fixture.solid.setCollisionFlags(fixture.mover ? Solid::CF_KINEMATIC_OBJECT : Solid::CF_STATIC_OBJECT);
    fixture.solid.forceActivationState(ISLAND_SLEEPING);
    dynamics.addCollisionObject(&fixture.solid);
    dynamics.WakeAround(fixture.solid);
  }
}

void Simulation::Refresh(Fixture& fixture) {
  const Staleness staleness = std::exchange(fixture.staleness, Staleness::Fresh);
  btTransform pose = PoseOfCenter(*fixture.collider);
  // One pose that is not a number would spoil the bounds of whole branches of the index.
  if (!IsFinite(pose)) pose = fixture.Pose();
  if (step > fixture.firstStep && !AreAlike(pose, fixture.Pose())) fixture.roams = true;
  fixture.solid.setWorldTransform(pose);

  if (staleness == Staleness::Changed || (staleness == Staleness::Moved && IsResized(fixture))) {
    Rebuild(fixture);
  } else if (fixture.solid.IsInWorld()) {
    dynamics.WakeAround(fixture.solid);
    dynamics.updateSingleAabb(&fixture.solid);
    dynamics.WakeAround(fixture.solid);
  } else if (staleness == Staleness::Moved && IsPartOfFreeBody(fixture) && fixture.mover->solid.IsInWorld()) {
    const btTransform inBody = PoseOf(*fixture.mover->body->Object()).inverseTimes(pose);
    if (!AreAlike(inBody, fixture.poseInBody)) Dismantle(*fixture.mover);
  }
  index.Place(fixture);
  touches.Stir(fixture);
}

// Bodies

void Simulation::Add(RigidBody& body) {
  body.mover = std::make_unique<Mover>();
  body.mover->body = &body;
  movers.push_back(body.mover.get());
  NoteStale(*body.mover);
  NoteColliders(*body.Object());
}

void Simulation::Remove(RigidBody& body) {
  Mover& mover = *body.mover;
  Dismantle(mover);
  for (Fixture* fixture : mover.fixtures) {
    fixture->mover = nullptr;
    Note(*fixture, Staleness::Changed);
  }
  std::erase(staleMovers, &mover);
  std::erase(movers, &mover);
  body.mover.reset();
}

void Simulation::NoteStale(Mover& mover) {
  if (!std::exchange(mover.stale, true)) staleMovers.push_back(&mover);
}

void Simulation::NoteMove(Mover& mover) {
  if (mover.body->kinematic || &mover == writing) return;
  if (!writing) return NoteStale(mover);
  // A free body is not carried along by a free parent.
  if (!std::exchange(mover.awaitsWriting, true)) toWrite.push_back(&mover);
}

void Simulation::Dismantle(Mover& mover) {
  if (mover.solid.IsInWorld()) {
    dynamics.WakeAround(mover.solid);
    dynamics.removeRigidBody(&mover.solid);
    lostBodies = true;
  }
  mover.solid.parts.clear();
  mover.ownShape.reset();
  NoteStale(mover);
}

void Simulation::Assemble(Mover& mover) {
  const RigidBody& body = *mover.body;
  Solid& solid = mover.solid;
  const btTransform pose = PoseOf(*body.Object());
  for (Fixture* fixture : mover.fixtures) {
    fixture->poseInBody = pose.inverseTimes(fixture->Pose());
    if (!fixture->trigger) solid.parts.push_back(fixture);
  }
  GiveShape(mover);

  btVector3 inertia;
  solid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
  solid.setCollisionFlags(Solid::CF_CUSTOM_MATERIAL_CALLBACK);
  solid.setMassProps(body.mass, inertia);
  solid.setLinearFactor(ToBullet(Unlocked(body.positionLocks)));
  solid.setAngularFactor(ToBullet(Unlocked(body.rotationLocks)));
  solid.setCcdSweptSphereRadius(mover.innerRadius * kSweptPart);
  solid.setCcdMotionThreshold(body.continuous ? mover.innerRadius * kSweptPart : 0);
  solid.setCenterOfMassTransform(pose * mover.solidInObject);
  dynamics.addRigidBody(&solid);
}

void Simulation::Refresh(Mover& mover) {
  mover.stale = false;
  if (mover.body->kinematic) return;
  if (mover.solid.IsInWorld()) {
    dynamics.WakeAround(mover.solid);
    mover.solid.setCenterOfMassTransform(PoseOf(*mover.body->Object()) * mover.solidInObject);
  } else {
    Assemble(mover);
  }
  mover.solid.activate(true);
}

void Simulation::NoteNewRules() {
  std::vector<Fixture*> triggers;
  const Bounds extent = index.Extent();
  index.TriggersIn(btDbvtVolume::FromMM(ToBullet(extent.Min()), ToBullet(extent.Max())), triggers);
  for (Fixture* trigger : triggers) touches.Stir(*trigger);
  for (Mover* mover : movers) Dismantle(*mover);
}

void Simulation::WakeAll() {
  for (Mover* mover : movers) mover->solid.activate();
}

// The step

void Simulation::Synchronize() {
  for (Fixture* fixture : staleFixtures) Refresh(*fixture);
  staleFixtures.clear();
  for (Mover* mover : staleMovers) Refresh(*mover);
  staleMovers.clear();
}

void Simulation::Step(float seconds) {
  Synchronize();
  ++step;
  for (Mover* mover : movers) {
    if (mover->targetPosition || mover->targetRotation) Sweep(*mover, seconds);
  }
  bool anyAwake = false;
  for (Mover* mover : movers) {
    if (!mover->solid.IsInWorld() || !mover->solid.isActive()) continue;
    Drive(*mover, seconds);
    anyAwake = true;
  }
  if (anyAwake) {
    dynamics.stepSimulation(seconds, 0);
    for (Mover* mover : movers) ReadBack(*mover);
    WritePoses();
  }
  for (Mover* mover : movers) {
    if (mover->targetPosition || mover->targetRotation) FinishSweep(*mover);
  }
  Synchronize();
  touches.Report(step, std::exchange(lostBodies, false) || anyAwake);
}

void Simulation::Drive(Mover& mover, float seconds) {
  const RigidBody& body = *mover.body;
  Solid& solid = mover.solid;
  const Vector3 velocity = body.velocity * Math::Clamp01(1 - body.drag * seconds);
  const Vector3 spin = (body.angularVelocity + std::exchange(mover.angularAcceleration, {}) * seconds) *
                       Math::Clamp01(1 - body.angularDrag * seconds);
  const Vector3 acceleration = std::exchange(mover.acceleration, {}) + (body.useGravity ? gravity : Vector3());
  solid.setLinearVelocity(ToBullet(velocity) * solid.getLinearFactor());
  solid.setAngularVelocity(ToBullet(Vector3::ClampMagnitude(spin, body.maxAngularSpeed)) * solid.getAngularFactor());
  solid.applyCentralForce(ToBullet(acceleration * body.mass));
  solid.earlierVelocity = velocity;

  const float sleepSpeed = std::sqrt(2 * std::max(body.sleepThreshold, 0.0f));
  solid.setSleepingThresholds(sleepSpeed, sleepSpeed / mover.innerRadius);
}

void Simulation::ReadBack(Mover& mover) {
  Solid& solid = mover.solid;
  if (!solid.IsInWorld()) return;
  RigidBody& body = *mover.body;
  body.velocity = FromBullet(solid.getLinearVelocity());
  body.angularVelocity = Vector3::ClampMagnitude(FromBullet(solid.getAngularVelocity()), body.maxAngularSpeed);
  if (!solid.isActive()) {
    solid.earlierVelocity = {};
    return;
  }
  mover.awaitsWriting = true;
  toWrite.push_back(&mover);
}

void Simulation::WritePoses() {
  // The list grows when a body's object has others below it.
  for (size_t at = 0; at < toWrite.size(); ++at) {
    writing = toWrite[at];
    writing->awaitsWriting = false;
    const btTransform pose = writing->solid.getWorldTransform() * writing->solidInObject.inverse();
    SceneObject& object = *writing->body->Object();
    object.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Reading the pose asks for notice of its next change.
    object.WorldMatrix();
  }
  writing = nullptr;
  toWrite.clear();
}

void Simulation::Sweep(Mover& mover, float seconds) {
  const SceneObject& object = *mover.body->Object();
  const btTransform from = PoseOf(object);
  const btTransform to =
      ToBullet(mover.targetPosition.value_or(object.Position()), mover.targetRotation.value_or(object.Rotation()));
  btVector3 velocity, spin;
  btTransformUtil::calculateVelocity(from, to, seconds, velocity, spin);
  for (Fixture* fixture : mover.fixtures) {
    if (!fixture->solid.IsInWorld()) continue;
    fixture->solid.setLinearVelocity(velocity + spin.cross(fixture->Pose().getOrigin() - from.getOrigin()));
    fixture->solid.setAngularVelocity(spin);
    fixture->solid.earlierVelocity = FromBullet(velocity);
    dynamics.WakeAround(fixture->solid);
  }
}

void Simulation::FinishSweep(Mover& mover) {
  SceneObject& object = *mover.body->Object();
  if (mover.targetPosition) object.SetPosition(*std::exchange(mover.targetPosition, {}));
  if (mover.targetRotation) object.SetRotation(*std::exchange(mover.targetRotation, {}));
  for (Fixture* fixture : mover.fixtures) {
    fixture->solid.setLinearVelocity({0, 0, 0});
    fixture->solid.setAngularVelocity({0, 0, 0});
    fixture->solid.earlierVelocity = {};
  }
}

}  // namespace pelluna::physics
