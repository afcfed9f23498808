#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Touches.h"

namespace pelluna::physics {

/// Keeps Bullet's world in step with the scene. Changes are only noted when they happen, and worked in before the
/// next step or query, so that whatever keeps still costs nothing.
class Simulation {
 public:
  static Simulation& Get();
  /// Get, with every noted change worked in.
  static Simulation& Current();
  static Fixture* FixtureOf(const Collider& collider) { return collider.fixture.get(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteMove(Fixture& fixture) { Note(fixture, writing ? Staleness::Carried : Staleness::Moved); }
  void Note(Fixture& fixture, Staleness staleness);

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void NoteMove(Mover& mover);
  /// Takes the body out of Bullet's world, to be put together anew.
  void Dismantle(Mover& mover);
  /// Has the colliders on and below the object find their body again.
  void NoteColliders(const SceneObject& object);
  /// Has every pair judged by the rules again.
  void NoteNewRules();
  void WakeAll();

  void Add(HingeJoint& joint);
  void Remove(HingeJoint& joint);
  /// Has the hinge put together again, from where it was first put together unless `reframe`.
  void NoteStale(Hinge& hinge, bool reframe);
  /// Passes the joint's settings on to Bullet.
  void Tune(Hinge& hinge);

  void Step(float seconds);

  Dynamics dynamics;
  FixtureIndex index;
  Vector3 gravity = Physics::kDefaultGravity;

 private:
  void Synchronize();
  void Refresh(Fixture& fixture);
  void Withdraw(Fixture& fixture);
  void Rebuild(Fixture& fixture);
  void Refresh(Mover& mover);
  void Assemble(Mover& mover);
  void NoteStale(Mover& mover);

  void Drive(Mover& mover, float seconds);
  void Sweep(Mover& mover, float seconds);
  void FinishSweep(Mover& mover);
  void ReadBack(Mover& mover);
  void WritePoses();
  void Unhook(Mover& mover);
  void Build(Hinge& hinge);
  /// Sets the spring's pull and the limits' bounce for the next step.
  void Prepare(Hinge& hinge, float seconds);
  /// Of both bodies, as they turn about the axis through the point.
  float InertiaAbout(const Hinge& hinge, const btVector3& axis, const btVector3& point) const;

  Touches touches{dynamics, index};
  std::vector<Mover*> movers;
  std::vector<Fixture*> staleFixtures;
  std::vector<Mover*> staleMovers;
  std::vector<Mover*> toWrite;
  std::vector<Hinge*> hinges;
  /// The body whose object is being moved to where Bullet has put it.
  Mover* writing = nullptr;
  bool lostBodies = false;
  uint64_t nextId = 1;
  int64_t step = 0;
};

}  // namespace pelluna::physics
