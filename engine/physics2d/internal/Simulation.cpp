/*
 * Keeps one Box2D world in line with the scene's colliders and rigid bodies, and tells contact
 * handlers what touches. Changes are only noted in lists of stale Movers and Pieces, and
 * Synchronize() later carries them into Box2D. Step() synchronizes, runs the world, writes the
 * poses back to the scene, synchronizes again and then calls Report(). Report() compares the pairs
 * of colliders found now with those of the step before to choose between enter, stay and exit.
 * Pairs hold ids instead of pointers, so a collider that a handler removes is simply no longer
 * found.
 */
#include "engine/physics2d/internal/Simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/internal/Shapes.h"
#include "engine/scene/ObjectHandlers.h"
#include "engine/scene/World.h"

namespace pelluna::physics2d {
namespace {

/// Differences below this are the rounding of the hierarchy's matrices.
constexpr float kNoise = 1e-4f;

Simulation* instance = nullptr;

// Registered during static initialization. Without an instance the system does nothing, so physics
// costs nothing until something calls Get().
const bool kSteps = World::AddSystem(Phase::Physics, "physics 2D", [] {
  if (instance) instance->Step(Time::PhysicsDelta());
});
// The pointer is cleared before the destructor runs, and the next Get() starts over with an empty
// world.
const bool kResets = World::AddReset([] { delete std::exchange(instance, nullptr); });

// Sums the differences of position, sine and cosine, so turns just below and just above a full
// circle count as alike, which a comparison of angles would miss. A shift of 0.00003 in x and
// 0.00004 in y adds up to 0.00007 and is ignored; 0.00006 in both makes 0.00012 and counts as a
// move.
bool AreAlike(const b2Transform& a, const b2Transform& b) {
  return std::abs(a.p.x - b.p.x) + std::abs(a.p.y - b.p.y) + std::abs(a.q.s - b.q.s) + std::abs(a.q.c - b.q.c) < kNoise;
}

bool IsDynamic(const Piece& piece) { return piece.mover && piece.mover->body->GetBodyType() == BodyType2D::Dynamic; }

b2BodyType TypeOf(BodyType2D type) {
  switch (type) {
    case BodyType2D::Dynamic: return b2_dynamicBody;
    case BodyType2D::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
  }
}

const Weak<SceneObject>& MainObjectOf(const Piece& piece) {
  return piece.mover ? piece.mover->body->Object() : piece.collider->Object();
}

/// Half-angle formulas, without the cost of finding the angle.
Quaternion TurnAboutZ(const b2Rot& turn) {
  // Near a half turn w approaches 0 and dividing by it would lose precision, so z is found first
  // there. A quarter turn (c = 0, s = 1) gives w = 0.707 and z = 1 / 1.414 = 0.707; a half turn (c
  // = -1, s = 0) gives z = 1 and w = 0. As z takes the sign of s, w is not negative in either
  // branch.
  if (turn.c > -0.9f) {
    const float w = std::sqrt((1 + turn.c) / 2);
    return {0, 0, turn.s / (2 * w), w};
  }
  const float z = std::copysign(std::sqrt((1 - turn.c) / 2), turn.s);
  return {0, 0, z, turn.s / (2 * z)};
}

/// Changes whenever a component is added to the object or taken off it.
std::pair<size_t, const Component*> CastOf(const SceneObject& object) {
  const std::vector<Ref<Component>>& components = object.ComponentList();
  return {components.size(), components.empty() ? nullptr : components.back().Get()};
}

using Handlers = ObjectHandlers<ContactHandler2D>;

Handlers HandlersOf(const Piece& piece) { return {*piece.collider->Object(), *MainObjectOf(piece)}; }

b2AABB BoundsOf(const Piece& piece, const b2Transform& pose) {
  // Starts inside out, so that the first Combine() takes over the part's own box. A piece without
  // fixtures returns the box in this state, which WakeAround() recognizes and ignores.
  b2AABB bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
  for (const b2Fixture* fixture : piece.fixtures) {
    const b2Shape& shape = *fixture->GetShape();
    for (int child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB part;
      shape.ComputeAABB(&part, pose, child);
      bounds.Combine(part);
    }
  }
  return bounds;
}

/// As it was before the step, so that a landing tells how hard it was.
Vector2 VelocityOf(const Piece& piece) { return piece.mover ? FromBox(piece.mover->earlierVelocity) : Vector2(); }

}  // namespace

Simulation& Simulation::Get() {
  if (!instance) instance = new Simulation;
  return *instance;
}

// Unlike Get(), this first carries the noted changes into Box2D, so the caller reads a world that
// matches the scene.
Simulation& Simulation::Current() {
  Get().Synchronize();
  return *instance;
}

Simulation::Simulation() {
  world.SetContactFilter(this);
  world.SetContactListener(this);
}

Simulation::~Simulation() {
  // The colliders and bodies are gone by now; what is left belongs to nobody.
  for (Mover* mover : movers) mover->b2 = nullptr;
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers are found by the simulation itself, which knows which of them matter.
  if (a->IsSensor() || b->IsSensor()) return false;
  // Box2D asks this when it is about to create a contact, and again after Refilter(). A change of
  // the rules therefore has no effect on existing contacts until NoteNewRules() has refiltered the
  // fixtures.
  return rules.Allow(physics2d::PieceOf(*a), physics2d::PieceOf(*b));
}

namespace {

/// The fixture's own bounds where its body stands now, without the margin that the broad phase adds.
b2AABB TightBounds(const b2Fixture& fixture) {
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  return bounds;
}

}  // namespace

// Lets bodies through one-way colliders. Either fixture may be the ledge, so both sides are tried.
// Box2D enables a touching contact anew at each update, so the decision lasts for one step and
// must be made again in the next.
void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
  const b2Fixture* fixtures[] = {contact->GetFixtureA(), contact->GetFixtureB()};
  for (int side = 0; side < 2; ++side) {
    const b2Fixture& ledge = *fixtures[side];
    const b2Fixture& other = *fixtures[1 - side];
    const Collider2D* collider = physics2d::PieceOf(ledge).collider;
    if (!collider || !collider->IsOneWay()) continue;
    const float rise = other.GetBody()->GetLinearVelocity().y - ledge.GetBody()->GetLinearVelocity().y;
    // A body that comes down onto the top may sink into it by what it falls in one step, and by the shapes' skins.
    const float depth = 2 * b2_polygonRadius + 2 * b2_linearSlop + std::abs(rise) * stepSeconds;
    // A body passes while it rises relative to the ledge, or while its lowest point is deeper
    // below the ledge's top than a landing explains. Falling at 10 units per second with steps of
    // 0.02 s, it may be 0.2 plus the skins below the top and still land.
    if (rise > b2_linearSlop || TightBounds(other).lowerBound.y < TightBounds(ledge).upperBound.y - depth) {
      contact->SetEnabled(false);
      return;
    }
  }
}

// Colliders

void Simulation::Add(Collider2D& collider) {
  collider.piece = std::make_unique<Piece>();
  Piece& piece = *collider.piece;
  piece.collider = &collider;
  // Ids only count up and are not reused, so a pair remembered from an earlier step cannot match a
  // newer collider. No fixture is made here; that waits for Synchronize().
  piece.id = nextId++;
  piece.firstStep = step;
  pieces[piece.id] = &piece;
  Note(piece, Staleness::Changed);
}

void Simulation::Remove(Collider2D& collider) {
  Piece& piece = *collider.piece;
  Withdraw(piece);
  // The stale list holds raw pointers and must forget the piece before it is freed. The `stirred`
  // list needs no such care, because it holds ids and FindOverlaps() skips those it cannot find.
  if (piece.staleness != Staleness::Fresh) std::erase(stalePieces, &piece);
  pieces.erase(piece.id);
  collider.piece.reset();
}

void Simulation::Note(Piece& piece, Staleness staleness) {
  // A piece enters the list once, however often it is noted before the next Synchronize().
  // Staleness only rises until then: a move noted after a change leaves it Changed. This relies on
  // the enum's order, with Fresh lowest and Changed highest.
  if (piece.staleness == Staleness::Fresh) stalePieces.push_back(&piece);
  piece.staleness = std::max(piece.staleness, staleness);
}

void Simulation::NoteMove(Piece& piece) {
  // While WritePoses() moves a body's object, the body's own colliders move along and still fit
  // it. Colliders held by something else are noted as usual.
  if (writing && piece.mover == writing) return;
  Note(piece, Staleness::Moved);
}

void Simulation::NoteColliders(const SceneObject& object) {
  for (const Weak<Collider2D>& collider : object.FindAllInChildren<Collider2D>(Inactive::Include)) {
    if (Piece* piece = PieceOf(*collider)) Note(*piece, Staleness::Changed);
  }
}

void Simulation::Withdraw(Piece& piece) {
  if (b2Body* holder = piece.Holder()) {
    // Must come before the fixtures are destroyed, since the bounds are computed from them.
    // Without it, sleeping bodies that rested on this piece would stay hanging in the air.
    WakeAround(BoundsOf(piece, holder->GetTransform()));
    for (b2Fixture* fixture : piece.fixtures) holder->DestroyFixture(fixture);
  }
  piece.fixtures.clear();
  if (piece.ownBody) world.DestroyBody(std::exchange(piece.ownBody, nullptr));
  if (Mover* mover = std::exchange(piece.mover, nullptr)) {
    std::erase(mover->pieces, &piece);
    mover->massStale = true;
  }
  // The flag is cleared along with the count, so withdrawing the same piece twice does not count
  // it down twice. Rebuild() withdraws first, even for a piece that has nothing yet.
  if (piece.trigger) --triggerCount;
  piece.trigger = false;
}

void Simulation::Rebuild(Piece& piece) {
  Withdraw(piece);
  const Collider2D& collider = *piece.collider;
  piece.trigger = collider.IsTrigger();
  if (piece.trigger) ++triggerCount;
  piece.layer = collider.Object()->GetLayer();
  // The collider joins its rigid body only if that body already exists in Box2D; otherwise it gets
  // a static body of its own. That is why Synchronize() handles Movers before Pieces.
  if (const Weak<RigidBody2D> body = collider.Body(); body && body->mover && body->mover->b2) {
    piece.mover = body->mover.get();
    piece.mover->pieces.push_back(&piece);
    piece.mover->massStale = true;
  } else {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    const b2Transform pose = PoseOf(*collider.Object());
    definition.position = pose.p;
    definition.angle = pose.q.GetAngle();
    piece.ownBody = world.CreateBody(&definition);
  }
  MakeFixtures(piece);
  // The sweep starts from here, so a rebuilt piece does not seem to have travelled from where it
  // stood before.
  piece.earlier = piece.Holder()->GetTransform();
  WakeAround(BoundsOf(piece, piece.earlier));
}

void Simulation::MakeFixtures(Piece& piece) {
  b2Body& holder = *piece.Holder();
  const SceneObject& object = *piece.collider->Object();
  // Scale and place within the holder are remembered, so that Refresh() can tell a move of the
  // whole body, which needs no new fixtures, from a change that does.
  piece.madeScale = object.WorldScale();
  piece.madeInBody = b2MulT(holder.GetTransform(), PoseOf(object));
  for (b2Shape* shape : MakeShapes(*piece.collider, holder.GetTransform())) {
    b2FixtureDef definition;
    definition.shape = shape;
    definition.density = 1;
    definition.friction = 0.4f;
    definition.isSensor = piece.trigger;
    // Leads from a fixture back to its piece. The Piece is held by the collider's unique_ptr, so
    // its address stays valid until Remove().
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&piece);
    piece.fixtures.push_back(holder.CreateFixture(&definition));
    // CreateFixture() clones the shape, so this one is still ours to free.
    delete shape;
  }
}

void Simulation::Refresh(Piece& piece) {
  const Staleness staleness = std::exchange(piece.staleness, Staleness::Fresh);
  const SceneObject& object = *piece.collider->Object();
  const bool resized = (object.WorldScale() - piece.madeScale).SqrMagnitude() > kNoise * kNoise;
  // Fixtures must be made anew when the collider itself changed, when its scale did, or when its
  // rigid body has no b2Body any more. A mere move is handled more cheaply below.
  if (staleness == Staleness::Changed || resized || (piece.mover && !piece.mover->b2)) {
    Rebuild(piece);
  } else if (piece.ownBody) {
    const b2Transform pose = PoseOf(object);
    if (!AreAlike(pose, piece.ownBody->GetTransform())) {
      WakeAround(BoundsOf(piece, piece.ownBody->GetTransform()));
      piece.ownBody->SetTransform(pose.p, pose.q.GetAngle());
      // Bodies are woken both where the piece was, because they may have lost their support, and
      // where it is now, because it may push them.
      WakeAround(BoundsOf(piece, pose));
    }
  } else if (piece.mover && !AreAlike(b2MulT(piece.mover->b2->GetTransform(), PoseOf(object)), piece.madeInBody)) {
    // Box2D cannot shift a fixture within its body, so a collider that moved relative to its rigid
    // body is rebuilt.
    Rebuild(piece);
  }
  // Moves made before the first step after the piece was added are part of placing it, and do not
  // turn scenery into something that roams.
  if (step > piece.firstStep && piece.Holder() && !AreAlike(piece.Holder()->GetTransform(), piece.earlier)) {
    piece.roams = true;
  }
  Stir(piece);
}

void Simulation::Stir(Piece& piece) {
  if (!std::exchange(piece.stirred, true)) stirred.push_back(piece.id);
}

// Bodies

void Simulation::Add(RigidBody2D& body) {
  body.mover = std::make_unique<Mover>();
  body.mover->body = &body;
  movers.push_back(body.mover.get());
  NoteMove(*body.mover);
  NoteColliders(*body.Object());
}

void Simulation::Remove(RigidBody2D& body) {
  Mover& mover = *body.mover;
  Dismantle(mover);
  // Has to follow Dismantle(), which ends by noting the Mover as stale and would put the pointer
  // back into the list.
  std::erase(staleMovers, &mover);
  std::erase(movers, &mover);
  body.mover.reset();
}

void Simulation::NoteMove(Mover& mover) {
  if (&mover == writing) return;
  if (!std::exchange(mover.stale, true)) staleMovers.push_back(&mover);
}

void Simulation::Dismantle(Mover& mover) {
  // Withdraw() is not used here, because it erases from `mover.pieces`, the very list this loop
  // walks.
  for (Piece* piece : mover.pieces) {
    // Box2D destroys the fixtures with the body.
    piece->fixtures.clear();
    piece->mover = nullptr;
    if (piece->trigger) --triggerCount;
    piece->trigger = false;
    Note(*piece, Staleness::Changed);
  }
  mover.pieces.clear();
  if (mover.b2) {
    b2Body* gone = std::exchange(mover.b2, nullptr);
    WakeAround({gone->GetPosition() - b2Vec2(1, 1), gone->GetPosition() + b2Vec2(1, 1)});
    // The velocities are handed back to the component, from which Assemble() starts the next
    // b2Body, so the motion carries on.
    mover.body->velocity = FromBox(gone->GetLinearVelocity());
    mover.body->angularVelocity = gone->GetAngularVelocity();
    world.DestroyBody(gone);
  }
  NoteMove(mover);
}

void Simulation::Assemble(Mover& mover) {
  const RigidBody2D& body = *mover.body;
  b2BodyDef definition;
  definition.type = TypeOf(body.bodyType);
  const b2Transform pose = PoseOf(*body.Object());
  definition.position = pose.p;
  definition.angle = pose.q.GetAngle();
  definition.linearVelocity = ToBox(body.velocity);
  definition.angularVelocity = body.angularVelocity;
  mover.b2 = world.CreateBody(&definition);
  Apply(mover);
  // Colliders that stood on static bodies of their own, or lost their body in Dismantle(), are
  // rebuilt onto this one in the same Synchronize().
  NoteColliders(*body.Object());
}

void Simulation::Apply(Mover& mover) {
  b2Body* b2 = mover.b2;
  // Without a b2Body there is nothing to set yet; Assemble() calls this again once there is.
  if (!b2) return;
  const RigidBody2D& body = *mover.body;
  if (b2->GetType() != TypeOf(body.bodyType)) {
    b2->SetType(TypeOf(body.bodyType));
    // What a piece can meet depends on whether its body is dynamic, so its pairs have to be looked
    // for again.
    for (Piece* piece : mover.pieces) Stir(*piece);
  }
  b2->SetGravityScale(body.gravityScale);
  b2->SetLinearDamping(body.drag);
  b2->SetAngularDamping(body.angularDrag);
  b2->SetFixedRotation(body.freezeRotation);
  b2->SetBullet(body.continuous);
  // SetType() and SetFixedRotation() make Box2D recompute the mass from the density, which
  // overwrites the component's mass.
  mover.massStale = true;
}

void Simulation::ApplyMass(Mover& mover) {
  mover.massStale = false;
  b2Body* b2 = mover.b2;
  if (!b2 || b2->GetType() != b2_dynamicBody) return;
  b2->ResetMassData();
  b2MassData data;
  b2->GetMassData(&data);
  const float mass = mover.body->mass;
  const float lever = b2Dot(data.center, data.center);
  if (data.mass > 0) {
    // Box2D gives and takes the inertia about the body's origin. The part due to the offset is
    // taken off, the rest is scaled to the wanted mass, and the offset is added again. A 2 by 2
    // box centred at (1, 0) has mass 4 and I = 6.67; for mass 2 that gives (6.67 - 4) * 2 / 4 + 2
    // = 3.33.
    data.I = (data.I - data.mass * lever) * (mass / data.mass) + mass * lever;
  } else {
    // Nothing solid to weigh: a disc of radius 1.
    data.center.SetZero();
    data.I = mass / 2;
  }
  data.mass = mass;
  b2->SetMassData(&data);
}

void Simulation::Refresh(Mover& mover) {
  mover.stale = false;
  if (!mover.b2) return Assemble(mover);
  const b2Transform pose = PoseOf(*mover.body->Object());
  if (AreAlike(pose, mover.b2->GetTransform())) return;
  // Covers a box around the new position and the pieces at their old place, so this has to be
  // worked out before SetTransform().
  b2AABB bounds{pose.p - b2Vec2(1, 1), pose.p + b2Vec2(1, 1)};
  for (Piece* piece : mover.pieces) bounds.Combine(BoundsOf(*piece, mover.b2->GetTransform()));
  WakeAround(bounds);
  mover.b2->SetTransform(pose.p, pose.q.GetAngle());
  mover.b2->SetAwake(true);
  for (Piece* piece : mover.pieces) {
    if (step > piece->firstStep) piece->roams = true;
    Stir(*piece);
  }
}

void Simulation::NoteNewRules(Piece* onlyPiece) {
  for (auto& [id, piece] : pieces) {
    if (onlyPiece && piece != onlyPiece) continue;
    for (b2Fixture* fixture : piece->fixtures) fixture->Refilter();
    Stir(*piece);
  }
  // Box2D updates a contact only while one of its bodies is awake and not static, so a sleeping
  // body would not notice a neighbour it may now touch.
  WakeAll();
}

void Simulation::WakeAll() {
  for (Mover* mover : movers) {
    if (mover->b2 && mover->b2->GetType() == b2_dynamicBody) mover->b2->SetAwake(true);
  }
}

void Simulation::WakeAround(const b2AABB& bounds) {
  // Written as a negation so that NaN bounds are turned away as well as the inside-out box of a
  // piece without fixtures.
  if (!(bounds.lowerBound.x <= bounds.upperBound.x)) return;
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  world.QueryAABB(&waker, bounds);
}

// The step

void Simulation::Synchronize() {
  // Bodies first, so that their colliders find them.
  for (size_t at = 0; at < staleMovers.size(); ++at) Refresh(*staleMovers[at]);
  // The loops count by index, so entries added while they run are handled too. Refreshing a Mover
  // can also add Pieces, which the next loop takes up.
  staleMovers.clear();
  for (size_t at = 0; at < stalePieces.size(); ++at) Refresh(*stalePieces[at]);
  stalePieces.clear();
  // Masses come last, because rebuilding pieces above adds and removes fixtures, and with them
  // changes the mass.
  for (Mover* mover : movers) {
    if (mover->massStale) ApplyMass(*mover);
  }
}

void Simulation::Step(float seconds) {
  Synchronize();
  // Counted up after the first Synchronize(), so a collider added and moved before this step does
  // not roam yet, while motion during the step counts.
  ++step;
  stepSeconds = seconds;
  std::vector<std::pair<Mover*, b2Vec2>> driven;
  for (Mover* mover : movers) {
    if (mover->b2) mover->earlierVelocity = mover->b2->GetLinearVelocity();
    if (!mover->target || !mover->b2) continue;
    const b2Vec2 way = ToBox(*mover->target) - mover->b2->GetPosition();
    // Gives the body just the velocity that takes it to its target in this step, so that it pushes
    // what is in its way. For a target 0.1 away and a step of 0.02 s that is 5 units per second.
    // The body's own velocity is kept in `driven` and restored after the step.
    if (seconds > 0 && mover->b2->GetType() == b2_kinematicBody && way.Length() < b2_maxTranslation * 0.9f) {
      driven.emplace_back(mover, mover->b2->GetLinearVelocity());
      mover->b2->SetLinearVelocity((1 / seconds) * way);
    } else if (mover->b2->GetType() == b2_kinematicBody) {
      // Box2D moves nothing that far in one step.
      SceneObject& object = *mover->body->Object();
      object.SetPosition(Vector3(*mover->target, object.Position().z));
      // Brings the jump into Box2D before the world runs.
      Synchronize();
    }
    // A target lasts for one step, and for a body that is not kinematic it is dropped without
    // effect.
    mover->target.reset();
  }
  if (!movers.empty() && seconds > 0) world.Step(seconds, 8, 3);
  for (auto [mover, velocity] : driven) {
    if (mover->b2) mover->b2->SetLinearVelocity(velocity);
  }
  WritePoses(seconds);
  // Takes up what writing the poses changed for other bodies and colliders, so that Report()
  // searches the world as the scene now stands.
  Synchronize();
  Report();
}

void Simulation::WritePoses(float seconds) {
  for (Mover* mover : movers) {
    b2Body* b2 = mover->b2;
    if (!b2 || b2->GetType() == b2_staticBody || !b2->IsAwake()) continue;
    SceneObject& object = *mover->body->Object();
    const b2Transform pose = b2->GetTransform();
    writing = mover;
    const Vector3 position(FromBox(pose.p), object.Position().z);
    if (mover->body->freezeRotation) {
      // Leaves the object's rotation alone, including any turn about x or y, which the other
      // branch replaces with a plain turn about z.
      object.SetPosition(position);
    } else {
      object.SetPositionAndRotation(position, TurnAboutZ(pose.q));
    }
    // The result is not needed. The call stands before `writing` is cleared, so that move notes it
    // may cause are still taken as this Mover's own.
    object.WorldMatrix();
    writing = nullptr;
    // A dynamic solid meets nothing but triggers by itself.
    if (b2->GetType() == b2_dynamicBody && triggerCount == 0) continue;
    for (Piece* piece : mover->pieces) {
      if (step > piece->firstStep) piece->roams = true;
      Stir(*piece);
    }
  }
}

// Contacts

Simulation::Meeting Simulation::Meets(const Piece& a, const Piece& b) const {
  // Pieces on the same body never meet, nor does a piece that is not in the world at the moment.
  if (a.Holder() == b.Holder() || !a.Holder() || !b.Holder()) return Meeting::None;
  if (!a.mover && !b.mover && a.collider->Object() == b.collider->Object()) return Meeting::None;
  // Scenery that merely stands in a trigger, or against other scenery, is of no interest.
  const bool roaming = a.mover || b.mover || a.roams || b.roams;
  if (a.trigger || b.trigger) return roaming ? Meeting::Trigger : Meeting::None;
  // Box2D itself reports what a dynamic body touches.
  if (IsDynamic(a) || IsDynamic(b)) return Meeting::None;
  // Leaves the pairs for which Box2D makes no contacts, such as a kinematic platform that has
  // moved against a static wall.
  return a.roams || b.roams ? Meeting::Solid : Meeting::None;
}

bool Simulation::Overlap(const Piece& a, const Piece& b) const {
  const b2Transform poseA = a.Holder()->GetTransform();
  const b2Transform poseB = b.Holder()->GetTransform();
  for (const b2Fixture* first : a.fixtures) {
    for (const b2Fixture* second : b.fixtures) {
      if (Overlaps(*first, poseA, *second, poseB)) return true;
    }
  }
  return false;
}

std::optional<Simulation::Poses> Simulation::Sweep(const Piece& a, const Piece& b) const {
  const b2Transform poseA = a.Holder()->GetTransform();
  const b2Transform poseB = b.Holder()->GetTransform();
  // Box2D sweeps dynamic bodies itself.
  const bool aMoved = !IsDynamic(a) && !AreAlike(a.earlier, poseA);
  const bool bMoved = !IsDynamic(b) && !AreAlike(b.earlier, poseB);
  if (!aMoved && !bMoved) return {};
  // Each move is swept on its own, against where the other stands now.
  if (aMoved) {
    // The result puts the mover back to where it first touched. If it went from x = 0 to x = 10
    // and touched at x = 4, the part is 0.4 and its pose is the one at x = 4.
    if (const auto time = TimeOfImpact(a.fixtures, a.earlier, poseA, b.fixtures, poseB)) {
      return Poses{Between(a.earlier, poseA, *time), poseB};
    }
  }
  if (bMoved) {
    if (const auto time = TimeOfImpact(b.fixtures, b.earlier, poseB, a.fixtures, poseA)) {
      return Poses{poseA, Between(b.earlier, poseB, *time)};
    }
  }
  return {};
}

void Simulation::FindOverlaps(std::vector<Pair>& triggers, std::vector<Pair>& solids) {
  for (const Pair& pair : overlaps) {
    const auto a = pieces.find(pair.first), b = pieces.find(pair.second);
    // If neither piece was stirred, the pair is as it was and is kept untested. Pairs with a
    // stirred piece are tested below, and those with a removed one are dropped.
    if (a != pieces.end() && b != pieces.end() && !a->second->stirred && !b->second->stirred) triggers.push_back(pair);
  }
  for (const Pair& pair : nearSolids) {
    const auto a = pieces.find(pair.first), b = pieces.find(pair.second);
    if (a != pieces.end() && b != pieces.end() && !a->second->stirred && !b->second->stirred) solids.push_back(pair);
  }
  sweptPoses.clear();
  std::vector<Piece*> moved;
  struct Finder : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      Piece& other = physics2d::PieceOf(*fixture);
      // A piece that is still stirred gets its own turn later in the loop and finds this one then,
      // so two stirred pieces are not tested twice.
      if (&other != self && !other.stirred && (!triggersOnly || other.trigger) &&
          (found.empty() || found.back() != &other) && std::find(found.begin(), found.end(), &other) == found.end()) {
        found.push_back(&other);
      }
      return true;
    }
    Piece* self = nullptr;
    bool triggersOnly = false;
    std::vector<Piece*> found;
  } finder;
  for (const uint64_t id : stirred) {
    const auto at = pieces.find(id);
    if (at == pieces.end()) continue;
    Piece& piece = *at->second;
    piece.stirred = false;
    if (!piece.Holder() || piece.fixtures.empty()) continue;
    if (!IsDynamic(piece)) moved.push_back(&piece);
    // A dynamic solid meets only triggers here.
    if (!piece.trigger && IsDynamic(piece) && triggerCount == 0) continue;
    b2AABB bounds = BoundsOf(piece, piece.Holder()->GetTransform());
    // Spans the earlier pose too, so that something the piece passed right through in one step is
    // still found.
    bounds.Combine(BoundsOf(piece, piece.earlier));
    finder.self = &piece;
    finder.triggersOnly = !piece.trigger && IsDynamic(piece);
    finder.found.clear();
    world.QueryAABB(&finder, bounds);
    for (Piece* other : finder.found) {
      const Meeting meeting = Meets(piece, *other);
      if (meeting == Meeting::None || !rules.Allow(piece, *other)) continue;
      // The lower id comes first throughout, so ids 7 and 3 make the pair {3, 7}. The swept poses
      // are stored in the same order, which FindContacts() relies on.
      const bool first = piece.id < other->id;
      const Pair pair = std::minmax(piece.id, other->id);
      Piece& lower = first ? piece : *other;
      Piece& higher = first ? *other : piece;
      // A sweep finds where they first touched, also when they overlap by now.
      if (const std::optional<Poses> swept = Sweep(lower, higher)) {
        (meeting == Meeting::Trigger ? triggers : solids).push_back(pair);
        if (meeting == Meeting::Solid) sweptPoses[pair] = *swept;
      } else if (Overlap(lower, higher)) {
        (meeting == Meeting::Trigger ? triggers : solids).push_back(pair);
      }
    }
  }
  stirred.clear();
  // Report() looks pairs up by binary search, which needs sorted lists.
  for (std::vector<Pair>* list : {&triggers, &solids}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
  // Only now may the earlier poses be overwritten, because the sweeps of other pieces in the loop
  // above read them.
  for (Piece* piece : moved) piece->earlier = piece->Holder()->GetTransform();
}

void Simulation::AddTouch(const Piece& a, const Piece& b, const Poses& poses, std::map<Pair, Touch>& found) {
  const auto [poseA, poseB] = poses;
  Touch touch;
  for (const b2Fixture* first : a.fixtures) {
    for (const b2Fixture* second : b.fixtures) {
      // From `a` towards `b`.
      for (const Touching& point : Collide(*first, poseA, *second, poseB)) {
        touch.points.push_back({FromBox(point.point), -FromBox(point.normal)});
      }
    }
  }
  // Shapes may overlap by test and still yield no contact points; such a pair is not reported as a
  // contact.
  if (touch.points.empty()) return;
  touch.relativeVelocity = VelocityOf(b) - VelocityOf(a);
  // Sleep plays no part for these pairs, so they are told that they stay in each step while they
  // touch.
  touch.awake = true;
  found[{a.id, b.id}] = std::move(touch);
}

std::map<Simulation::Pair, Simulation::Touch> Simulation::FindContacts(const std::vector<Pair>& solids) {
  std::map<Pair, Touch> found;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Piece& a = physics2d::PieceOf(*contact->GetFixtureA());
    Piece& b = physics2d::PieceOf(*contact->GetFixtureB());
    // A one-way collider that lets a body through still meets it.
    const bool oneWay = (a.collider && a.collider->IsOneWay()) || (b.collider && b.collider->IsOneWay());
    if (!contact->IsEnabled() && !oneWay) continue;
    if (!IsHeard(a) && !IsHeard(b)) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B.
    const float side = a.id < b.id ? -1 : 1;
    // Pieces made of several fixtures can have several Box2D contacts. They share one Touch, which
    // gathers all their points and is awake if one of them is.
    Touch& touch = found[std::minmax(a.id, b.id)];
    for (int at = 0; at < contact->GetManifold()->pointCount; ++at) {
      touch.points.push_back({FromBox(manifold.points[at]), FromBox(manifold.normal) * side});
    }
    const Piece& lower = a.id < b.id ? a : b;
    const Piece& higher = a.id < b.id ? b : a;
    touch.relativeVelocity = VelocityOf(higher) - VelocityOf(lower);
    touch.awake = touch.awake || a.Holder()->IsAwake() || b.Holder()->IsAwake();
  }
  for (const Pair& pair : solids) {
    Piece& a = *pieces.at(pair.first);
    Piece& b = *pieces.at(pair.second);
    if (!IsHeard(a) && !IsHeard(b)) continue;
    const auto swept = sweptPoses.find(pair);
    AddTouch(a, b,
             swept != sweptPoses.end() ? swept->second : Poses{a.Holder()->GetTransform(), b.Holder()->GetTransform()},
             found);
  }
  return found;
}

bool Simulation::IsHeard(Piece& piece) {
  // Worked out once per step at most. The handlers are only looked up again when the components of
  // either object have changed.
  if (std::exchange(piece.heardStep, step) == step) return piece.heard;
  // Looking at the components of every touching body in every step would cost more than the step itself.
  const auto cast = std::make_pair(CastOf(*piece.collider->Object()), CastOf(*MainObjectOf(piece)));
  if (cast != piece.heardCast) {
    piece.heardCast = cast;
    piece.heard = !HandlersOf(piece).IsEmpty();
  }
  return piece.heard;
}

void Simulation::Report() {
  // Everything is found before anybody is told, because handlers may change the world.
  std::vector<Pair> triggers, solids;
  FindOverlaps(triggers, solids);
  // If the pairs were {1, 2} and {1, 3} and are now {1, 3} and {1, 4}, then {1, 2} is told of an
  // exit, {1, 3} of a stay and {1, 4} of an enter.
  const std::vector<Pair> earlierOverlaps = std::exchange(overlaps, std::move(triggers));
  nearSolids = std::move(solids);
  const std::map<Pair, Touch> earlierContacts = std::exchange(contacts, FindContacts(nearSolids));

  for (const Pair& pair : earlierOverlaps) {
    if (!std::binary_search(overlaps.begin(), overlaps.end(), pair)) Tell(pair, &ContactHandler2D::OnTriggerExit2D);
  }
  for (const Pair& pair : overlaps) {
    const bool known = std::binary_search(earlierOverlaps.begin(), earlierOverlaps.end(), pair);
    Tell(pair, known ? &ContactHandler2D::OnTriggerStay2D : &ContactHandler2D::OnTriggerEnter2D);
  }
  for (const auto& [pair, touch] : earlierContacts) {
    // An exit has no touch to describe, so its handlers get no points.
    if (!contacts.contains(pair)) Tell(pair, {}, &ContactHandler2D::OnContactExit2D);
  }
  for (const auto& [pair, touch] : contacts) {
    if (!earlierContacts.contains(pair)) {
      Tell(pair, touch, &ContactHandler2D::OnContactEnter2D);
    } else if (touch.awake) {
      // A contact whose bodies both sleep is kept, so it neither exits nor enters again, but it is
      // not told that it stays.
      Tell(pair, touch, &ContactHandler2D::OnContactStay2D);
    }
  }
}

void Simulation::Tell(Pair pair, TriggerHook hook) {
  const auto a = pieces.find(pair.first), b = pieces.find(pair.second);
  // An earlier handler may have removed either collider, in which case neither side is told.
  if (a == pieces.end() || b == pieces.end() || (!IsHeard(*a->second) && !IsHeard(*b->second))) return;
  // Both sides are told, even if the first switches itself off.
  const Weak<Collider2D> colliderA = a->second->collider, colliderB = b->second->collider;
  // Both sets of handlers are gathered before the first call, since that call may change the
  // objects they come from.
  const Handlers handlersA = HandlersOf(*a->second), handlersB = HandlersOf(*b->second);
  handlersA.Call(hook, colliderB);
  if (colliderA) handlersB.Call(hook, colliderA);
}

void Simulation::Tell(Pair pair, const Touch& touch, ContactHook hook) {
  const auto a = pieces.find(pair.first), b = pieces.find(pair.second);
  if (a == pieces.end() || b == pieces.end()) return;
  const Piece& first = *a->second;
  const Piece& second = *b->second;
  const Contact2D forA{first.collider, second.collider, MainObjectOf(second), touch.relativeVelocity, touch.points};
  Contact2D forB{second.collider, first.collider, MainObjectOf(first), -touch.relativeVelocity, touch.points};
  // Each side sees the contact from its own place, with normals pointing towards itself and the
  // other's velocity relative to its own. If the first rests and the second comes down at (0, -5),
  // the first is told (0, -5) and the second (0, 5).
  for (ContactPoint2D& point : forB.points) point.normal = -point.normal;
  const Handlers handlersA = HandlersOf(first), handlersB = HandlersOf(second);
  handlersA.Call(hook, forA);
  if (forB.other) handlersB.Call(hook, forB);
}

}  // namespace pelluna::physics2d
