/*
 * Keeps Bullet's world in line with the scene and writes results back. Colliders, bodies and
 * hinges that change are marked stale, and Synchronize works them off as fixtures, then bodies,
 * then hinges, since each stage builds on the one before. Step synchronizes, gives swept fixtures
 * their velocities, drives the awake bodies, runs Bullet, writes the poses, moves swept objects to
 * their targets and synchronizes again before touches are reported. A free body enters Bullet as
 * one solid made of its parts; other solid fixtures enter on their own.
 */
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

// The simulation exists from the first Get until a world reset. Without one, the physics phase
// does nothing.
const bool kSteps = World::AddSystem(Phase::Physics, "physics", [] {
  if (instance) instance->Step(Time::PhysicsDelta());
});
const bool kResets = World::AddReset([] { delete std::exchange(instance, nullptr); });

btTransform PoseOfCenter(const Collider& collider) {
  const SceneObject& object = *collider.Object();
  return ToBullet(object.TransformPoint(collider.Center()), object.Rotation());
}

// One component that is infinite or not a number spoils the whole sum, so a single test covers
// them.
bool IsFinite(const btTransform& pose) {
  return std::isfinite(pose.getOrigin().length2() + pose.getBasis().determinant());
}

// Compares the extents that the shape was built from with the current ones. The tolerance is
// relative: extents of length 10 may differ by 0.0001.
bool IsResized(const Fixture& fixture) {
  const Vector3 extents = fixture.geometry.extents;
  return Vector3::Distance(extents, fixture.collider->Geometry().extents) > extents.Magnitude() * 1e-5f;
}

// Adds the distance of the origins to the changes of the basis rows. A turn about x changes two
// rows by about its angle, so 0.0005 radians already reach kNoise.
bool AreAlike(const btTransform& a, const btTransform& b) {
  float difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference < kNoise;
}

// The own solid of such a fixture stays out of Bullet's world, where the body's solid stands for
// it.
bool IsPartOfFreeBody(const Fixture& fixture) {
  return fixture.mover && !fixture.trigger && !fixture.mover->body->IsKinematic();
}

Vector3 Unlocked(Vector3 locks) { return {locks.x ? 0.0f : 1.0f, locks.y ? 0.0f : 1.0f, locks.z ? 0.0f : 1.0f}; }

/// Puts the centre of mass in the middle of the parts, weighed by their volumes.
void MakeCompound(Mover& mover) {
  // A volume of 8 at x = 0 and one of 1 at x = 9 give a moment of 9 and a volume of 9, so the
  // centre is at x = 1.
  btVector3 moment(0, 0, 0);
  float volume = 0;
  for (const Fixture* part : mover.solid.parts) {
    moment += part->poseInBody.getOrigin() * part->shape->Volume();
    volume += part->shape->Volume();
  }
  mover.solidInObject.setOrigin(moment / volume);
  auto compound = std::make_unique<btCompoundShape>();
  for (const Fixture* part : mover.solid.parts) {
    // Children are added in the order of parts, because Solid::Part uses a contact's child index
    // as an index into parts.
    compound->addChildShape(mover.solidInObject.inverseTimes(part->poseInBody), part->shape->Get());
  }
  mover.ownShape = std::move(compound);
}

void GiveShape(Mover& mover) {
  const std::vector<Fixture*>& parts = mover.solid.parts;
  mover.solidInObject.setIdentity();
  mover.innerRadius = parts.empty() ? 1 : parts[0]->shape->InnerRadius();
  // A single part lends its shape, so the solid takes over that part's pose, turn included.
  // ownShape must be null here, as Dismantle leaves it.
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
  // Nothing is built yet. Shape, layer and body are read when Synchronize reaches the fixture.
  Note(fixture, Staleness::Changed);
}

void Simulation::Remove(Collider& collider) {
  Fixture& fixture = *collider.fixture;
  Withdraw(fixture);
  if (fixture.staleness != Staleness::Fresh) std::erase(staleFixtures, &fixture);
  collider.fixture.reset();
}

// A fixture is listed once, when it stops being fresh, and its staleness can only rise until
// Refresh: Moved followed by Carried stays Moved.
void Simulation::Note(Fixture& fixture, Staleness staleness) {
  if (fixture.staleness == Staleness::Fresh) staleFixtures.push_back(&fixture);
  fixture.staleness = std::max(fixture.staleness, staleness);
}

// The colliders below may now belong to another body. Marked as Changed, they are rebuilt, and
// Rebuild looks up the body again.
void Simulation::NoteColliders(const SceneObject& object) {
  for (const Weak<Collider>& collider : object.FindAllInChildren<Collider>(Inactive::Include)) {
    if (Fixture* fixture = FixtureOf(*collider)) Note(*fixture, Staleness::Changed);
  }
}

// Undoes Rebuild and Place. It must run while trigger and mover still have the values they had
// then, since these decide what there is to undo.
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
  // Comes before the shape is replaced, since the body's solid or compound may still point to the
  // old one.
  Withdraw(fixture);
  const Collider& collider = *fixture.collider;
  fixture.trigger = collider.IsTrigger();
  fixture.layer = collider.Object()->GetLayer();
  if (const Weak<RigidBody> body = collider.Body(); body && body->mover) {
    fixture.mover = body->mover.get();
    fixture.mover->fixtures.push_back(&fixture);
  }
  fixture.geometry = collider.Geometry();
  // Bullet's triangle meshes are for things that stay put, so parts of free bodies get a hull, as
  // triggers do. IsPartOfFreeBody reads trigger and mover, which are therefore set above.
  fixture.shape.emplace(fixture.geometry, fixture.trigger || IsPartOfFreeBody(fixture));
  fixture.shape->Get()->setUserPointer(&fixture);
  fixture.solid.setCollisionShape(fixture.shape->Get());

  if (IsPartOfFreeBody(fixture)) {
    // This takes the body apart and marks it stale. Synchronize comes to the bodies after the
    // fixtures, so it is assembled once for all its changed parts.
    Dismantle(*fixture.mover);
  } else if (!fixture.trigger) {
    fixture.solid.setCollisionFlags(fixture.mover ? Solid::CF_KINEMATIC_OBJECT : Solid::CF_STATIC_OBJECT);
    // Bullet lets a kinematic object that is awake wake what touches it, so bodies resting on one
    // could not sleep. Sweep wakes the surroundings itself.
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
  // Placing an object before its first step does not count as roaming.
  if (step > fixture.firstStep && !AreAlike(pose, fixture.Pose())) fixture.roams = true;
  // The index and Assemble read the pose from the solid, so it is set before either runs.
  fixture.solid.setWorldTransform(pose);

  if (staleness == Staleness::Changed || (staleness == Staleness::Moved && IsResized(fixture))) {
    Rebuild(fixture);
  } else if (fixture.solid.IsInWorld()) {
    // Wakes what leaned on the solid at its old bounds; the second call wakes what it meets at the
    // new ones.
    dynamics.WakeAround(fixture.solid);
    dynamics.updateSingleAabb(&fixture.solid);
    dynamics.WakeAround(fixture.solid);
  } else if (staleness == Staleness::Moved && IsPartOfFreeBody(fixture) && fixture.mover->solid.IsInWorld()) {
    const btTransform inBody = PoseOf(*fixture.mover->body->Object()).inverseTimes(pose);
    // A part that has kept its place in the body was merely carried along. Otherwise the body has
    // to be put together anew.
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
    // Without this, rebuilding the fixture would reach for the mover that is freed below.
    fixture->mover = nullptr;
    Note(*fixture, Staleness::Changed);
  }
  // Comes after Dismantle, which puts the mover on this list.
  std::erase(staleMovers, &mover);
  std::erase(movers, &mover);
  body.mover.reset();
}

void Simulation::NoteStale(Mover& mover) {
  if (!std::exchange(mover.stale, true)) staleMovers.push_back(&mover);
}

// Outside WritePoses a move makes a free body stale. During it, a body that is shifted by
// another's write is queued again, even if it has had its turn: when a child is written before its
// parent, the parent's write displaces it, and a second write puts it back.
void Simulation::NoteMove(Mover& mover) {
  if (mover.body->kinematic || &mover == writing) return;
  if (!writing) return NoteStale(mover);
  // A free body is not carried along by a free parent.
  if (!std::exchange(mover.awaitsWriting, true)) toWrite.push_back(&mover);
}

void Simulation::Dismantle(Mover& mover) {
  // Constraints refer to the solid, so they leave the world before it does.
  Unhook(mover);
  if (mover.solid.IsInWorld()) {
    dynamics.WakeAround(mover.solid);
    dynamics.removeRigidBody(&mover.solid);
    lostBodies = true;
  }
  mover.solid.parts.clear();
  mover.ownShape.reset();
  // Velocities survive this, because the body holds them and Drive hands them to the solid.
  NoteStale(mover);
}

// Expects parts to be empty, as Dismantle leaves them, and the fixtures' poses to be refreshed
// already.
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
  // Bullet sweeps this ball when the motion in one step exceeds the threshold, and a threshold of
  // 0 turns that off. An inner radius of 0.5 gives 0.4 for both, so with steps of 0.02 s the sweep
  // sets in above a speed of 20.
  solid.setCcdSweptSphereRadius(mover.innerRadius * kSweptPart);
  solid.setCcdMotionThreshold(body.continuous ? mover.innerRadius * kSweptPart : 0);
  // Comes after the mass, because it also works out the inertia in world space, and before the
  // body is added, because the pose decides its first bounds.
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

// Bullet judges a pair when it arises, so new rules do not reach existing pairs. Taking the bodies
// out drops theirs, and the next Synchronize adds them again under the new rules.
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
  for (Hinge* hinge : hinges) {
    if (hinge->stale) Build(*hinge);
  }
}

void Simulation::Step(float seconds) {
  Synchronize();
  ++step;
  for (Mover* mover : movers) {
    // Comes before the search for awake bodies, since a sweep wakes those around it.
    if (mover->targetPosition || mover->targetRotation) Sweep(*mover, seconds);
  }
  bool anyAwake = false;
  for (Mover* mover : movers) {
    if (!mover->solid.IsInWorld() || !mover->solid.isActive()) continue;
    Drive(*mover, seconds);
    anyAwake = true;
  }
  if (anyAwake) {
    // Comes after Drive, since it reads the angular velocities set there.
    for (Hinge* hinge : hinges) Prepare(*hinge, seconds);
  }
  if (anyAwake) {
    // With zero substeps Bullet takes one step of exactly this length instead of cutting time into
    // fixed pieces.
    dynamics.stepSimulation(seconds, 0);
    for (Mover* mover : movers) ReadBack(*mover);
    WritePoses();
  }
  for (Mover* mover : movers) {
    // During the step Bullet sees the old poses with the velocity of the way; the objects reach
    // their targets afterwards.
    if (mover->targetPosition || mover->targetRotation) FinishSweep(*mover);
  }
  Synchronize();
  // The exchange stands first so that the flag is cleared even when a body is awake.
  touches.Report(step, std::exchange(lostBodies, false) || anyAwake);
}

void Simulation::Drive(Mover& mover, float seconds) {
  const RigidBody& body = *mover.body;
  Solid& solid = mover.solid;
  // A drag of 0.5 with steps of 0.02 s leaves 0.99 of the velocity. A drag of 100 would give a
  // factor of -1, which the clamp turns into a stop instead of a reversal.
  const Vector3 velocity = body.velocity * Math::Clamp01(1 - body.drag * seconds);
  const Vector3 spin = (body.angularVelocity + std::exchange(mover.angularAcceleration, {}) * seconds) *
                       Math::Clamp01(1 - body.angularDrag * seconds);
  // Added accelerations last for one step and are emptied as they are read. Multiplied by the mass
  // below, they move light and heavy bodies alike.
  const Vector3 acceleration = std::exchange(mover.acceleration, {}) + (body.useGravity ? gravity : Vector3());
  solid.setLinearVelocity(ToBullet(velocity) * solid.getLinearFactor());
  solid.setAngularVelocity(ToBullet(Vector3::ClampMagnitude(spin, body.maxAngularSpeed)) * solid.getAngularFactor());
  solid.applyCentralForce(ToBullet(acceleration * body.mass));
  solid.earlierVelocity = velocity;

  // The threshold is energy per mass, half the squared speed, so 0.005 gives a speed of 0.1. The
  // limit for spin is where a point at the inner radius moves that fast.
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
    // By this pointer NoteMove tells a write from a move made elsewhere, so it must be null again
    // at the end.
    writing = toWrite[at];
    writing->awaitsWriting = false;
    // Reverses the product used in Refresh and Assemble, from the centre of mass back to the
    // object's origin.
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
    // A fixture away from the origin also moves with the turn: with a spin of 2 about y and an
    // offset of 3 along x, the cross product adds -6 along z.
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
    // A velocity left over would go on pushing what touches the fixture while it stands still.
    fixture->solid.setLinearVelocity({0, 0, 0});
    fixture->solid.setAngularVelocity({0, 0, 0});
    fixture->solid.earlierVelocity = {};
  }
}

// Hinges

void Simulation::Add(HingeJoint& joint) {
  joint.hinge = std::make_unique<Hinge>();
  joint.hinge->joint = &joint;
  hinges.push_back(joint.hinge.get());
}

void Simulation::Remove(HingeJoint& joint) {
  Hinge& hinge = *joint.hinge;
  if (hinge.constraint) {
    dynamics.removeConstraint(hinge.constraint.get());
    for (Mover* mover : {hinge.first, hinge.second}) {
      if (mover) mover->solid.activate(true);
    }
  }
  std::erase(hinges, &hinge);
  joint.hinge.reset();
}

// Without reframe the frames of the first build are kept, so a hinge rebuilt along with its body
// has the same anchor and zero angle as before. With it, the next Build takes them from the pose
// of that moment.
void Simulation::NoteStale(Hinge& hinge, bool reframe) {
  if (hinge.constraint) {
    dynamics.removeConstraint(hinge.constraint.get());
    hinge.constraint.reset();
    for (Mover* mover : {hinge.first, hinge.second}) {
      if (mover) mover->solid.activate(true);
    }
  }
  if (reframe) hinge.inFirst.reset();
  hinge.first = hinge.second = nullptr;
  hinge.stale = true;
}

void Simulation::Unhook(Mover& mover) {
  for (Hinge* hinge : hinges) {
    if (hinge->first == &mover || hinge->second == &mover) NoteStale(*hinge, false);
  }
}

void Simulation::Build(Hinge& hinge) {
  const HingeJoint& joint = *hinge.joint;
  const Weak<RigidBody> own = joint.GetComponent<RigidBody>();
  // The hinge stays stale, so Synchronize tries again until its body is free and assembled.
  if (!own || !own->IsFree() || !own->mover->solid.IsInWorld()) return;
  Mover& first = *own->mover;
  const Weak<RigidBody>& other = joint.connectedBody;
  Mover* second = other && other->IsFree() && other->mover->solid.IsInWorld() ? other->mover.get() : nullptr;
  const SceneObject& object = *joint.Object();

  // A connected body that has gone leaves the hinge to the world, where it is now.
  if (hinge.inFirst && hinge.onBody != static_cast<bool>(other)) hinge.inFirst.reset();
  if (!hinge.inFirst) {
    hinge.onBody = static_cast<bool>(other);
    const Vector3 axis = joint.axis == Vector3() ? Vector3::Right() : joint.axis.Normalized();
    // The constraint turns about its own x axis, so the frame maps x to the joint's axis.
    const Quaternion turn = Quaternion::FromToRotation(Vector3::Right(), axis);
    const btTransform inFirst = ToBullet(Vector3::Scale(joint.anchor, object.WorldScale()), turn);
    const btTransform inWorld = PoseOf(object) * inFirst;
    const btTransform otherPose = other ? PoseOf(*other->Object()) : btTransform::getIdentity();
    hinge.inFirst = inFirst;
    // Both frames now coincide in the world, which makes the present pose the zero angle.
    hinge.inSecond = otherPose.inverse() * inWorld;
    if (!joint.autoConfigureConnectedAnchor) {
      const Vector3 scale = other ? other->Object()->WorldScale() : Vector3::One();
      // Replaces the position alone; the turn still comes from the present pose.
      hinge.inSecond.setOrigin(ToBullet(Vector3::Scale(joint.connectedAnchor, scale)));
    }
  }
  // A connected body that is not free holds the hinge where it stands now.
  const btTransform inSecond = second ? second->solidInObject.inverse() * hinge.inSecond
                                      : (other ? PoseOf(*other->Object()) * hinge.inSecond : hinge.inSecond);
  // Bullet measures frames from the centre of mass. If that is at (0, 1, 0) in the object, an
  // anchor at the object's origin becomes (0, -1, 0).
  hinge.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      first.solid, second ? static_cast<btRigidBody&>(second->solid) : btTypedConstraint::getFixedBody(),
      first.solidInObject.inverse() * *hinge.inFirst, inSecond, RO_XYZ);
  hinge.first = &first;
  hinge.second = second;
  hinge.stale = false;
  // Equal limits lock an axis, so the two anchors are held together.
  hinge.constraint->setLinearLowerLimit({0, 0, 0});
  hinge.constraint->setLinearUpperLimit({0, 0, 0});
  // Tune wakes the bodies through first and second, which are therefore set before.
  Tune(hinge);
  dynamics.addConstraint(hinge.constraint.get(), !joint.enableCollision);
}

void Simulation::Tune(Hinge& hinge) {
  btGeneric6DofSpring2Constraint* constraint = hinge.constraint.get();
  if (!constraint) return;
  const HingeJoint& joint = *hinge.joint;
  // Axes 0 to 2 are the shifts and 3 to 5 the turns.
  constexpr int kTurn = 3;
  const JointLimits& limits = joint.limits;
  // Only the first axis turns; a lower limit above the upper one leaves it free.
  if (joint.useLimits) {
    constraint->setAngularLowerLimit({std::min(limits.min, limits.max) * Math::kDegToRad, 0, 0});
    constraint->setAngularUpperLimit({std::max(limits.min, limits.max) * Math::kDegToRad, 0, 0});
  } else {
    constraint->setAngularLowerLimit({1, 0, 0});
    constraint->setAngularUpperLimit({-1, 0, 0});
  }
  constraint->setBounce(kTurn, joint.useLimits ? Math::Clamp01(limits.bounciness) : 0);
  // A spring drives the motor, which Prepare sets before each step; a motor of the game's own wins.
  constraint->enableSpring(kTurn, false);
  constraint->enableMotor(kTurn, joint.useMotor || joint.useSpring);
  constraint->setTargetVelocity(kTurn, joint.useMotor ? joint.motor.targetVelocity * Math::kDegToRad : 0);
  // For a spring the force stays 0 until Prepare sets it.
  constraint->setMaxMotorForce(kTurn, joint.useMotor ? std::max(joint.motor.force, 0.0f) : 0);
  for (Mover* mover : {hinge.first, hinge.second}) {
    if (mover) mover->solid.activate(true);
  }
}

float Simulation::InertiaAbout(const Hinge& hinge, const btVector3& axis, const btVector3& point) const {
  const auto about = [&](const Mover* mover) {
    const Solid& solid = mover->solid;
    const float spin = axis.dot(solid.getInvInertiaTensorWorld() * axis);
    const btVector3 arm = solid.getCenterOfMassPosition() - point;
    const float lever = (arm - axis * arm.dot(axis)).length2();
    // The parallel axis theorem adds mass times squared distance from the axis to the body's own
    // inertia: a mass of 2 at a distance of 3 adds 18.
    return (spin > 0 ? 1 / spin : 0) + (solid.getInvMass() > 0 ? lever / solid.getInvMass() : 0);
  };
  const float first = about(hinge.first);
  if (!hinge.second) return first;
  const float second = about(hinge.second);
  // Two bodies that turn against each other act like one smaller inertia: 6 and 3 give 18 / 9 = 2.
  // The lower bound avoids a division by zero.
  return first * second / std::max(first + second, 1e-9f);
}

void Simulation::Prepare(Hinge& hinge, float seconds) {
  btGeneric6DofSpring2Constraint* constraint = hinge.constraint.get();
  const HingeJoint& joint = *hinge.joint;
  if (!constraint || seconds <= 0) return;
  // The constraint caches its frames and angle, which would otherwise still be those from before
  // the last motion.
  constraint->calculateTransforms();
  const btVector3 axis = constraint->getCalculatedTransformA().getBasis().getColumn(0);
  btVector3 relative = hinge.first->solid.getAngularVelocity();
  if (hinge.second) relative -= hinge.second->solid.getAngularVelocity();
  const float spin = relative.dot(axis);

  if (joint.useLimits && joint.limits.bounciness > 0) {
    // Bullet would bounce at any speed.
    const bool fast = std::abs(spin) * Math::kRadToDeg >= joint.limits.bounceMinVelocity;
    // The speed is compared in degrees per second: with a minimum of 90, a spin of 2 radians
    // (about 115 degrees) bounces and one of 1 (about 57) does not.
    constraint->setBounce(3, fast ? Math::Clamp01(joint.limits.bounciness) : 0);
  }
  if (!joint.useSpring || joint.useMotor) return;
  // The spring is worked out implicitly, as for the end of the step, which keeps the stiffest spring steady: the
  // motor then reaches that spin with the torque that it takes.
  const float inertia = InertiaAbout(hinge, axis, constraint->getCalculatedTransformA().getOrigin());
  if (inertia <= 0) return;
  const float stiffness = std::max(joint.spring.spring, 0.0f), damper = std::max(joint.spring.damper, 0.0f);
  // Takes the shorter way round: a target of 170 degrees and an angle of -170 give -20 instead of
  // 340.
  const float error = btNormalizeAngle(joint.spring.targetPosition * Math::kDegToRad - constraint->getAngle(0));
  // Solves inertia * (next - spin) / seconds = stiffness * (error - seconds * next) - damper *
  // next. With inertia 1, 0.02 s, stiffness 100, damper 10, error 0.5 and no spin, this is 1 /
  // 1.24, about 0.81.
  const float next = (spin + seconds * stiffness * error / inertia) /
                     (1 + seconds * damper / inertia + seconds * seconds * stiffness / inertia);
  constraint->setTargetVelocity(3, next);
  // In that example the change takes a torque of about 40, and the motor may use a tenth more. The
  // small constant keeps the limit above zero when the spin is already right.
  constraint->setMaxMotorForce(3, std::abs(next - spin) * inertia / seconds * 1.1f + 1e-6f);
}

}  // namespace pelluna::physics
