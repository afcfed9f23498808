#pragma once

#include <map>

#include "engine/physics/ContactHandler.h"
#include "engine/physics/internal/Dynamics.h"
#include "engine/physics/internal/FixtureIndex.h"

namespace pelluna::physics {

/// Remembers what touches what, and tells the contact handlers.
class Touches {
 public:
  Touches(Dynamics& dynamics, const FixtureIndex& index) : dynamics(dynamics), index(index) {}

  /// Has the fixture's overlaps looked at again in the next step.
  void Stir(Fixture& fixture);
  /// Runs game code. Contacts are looked at only if Bullet has `simulated` or the bodies have changed.
  void Report(int64_t step, bool simulated);

 private:
  /// Ids of fixtures, the lower first.
  using Pair = std::pair<uint64_t, uint64_t>;
  /// As the first of the pair sees it.
  struct Touch {
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> points;
    bool awake = false;
  };
  using TriggerHook = void (ContactHandler::*)(const Weak<Collider>&);
  using ContactHook = void (ContactHandler::*)(const Contact&);

  std::vector<Pair> FindOverlaps();
  bool Overlap(Fixture& a, Fixture& b);
  std::map<Pair, Touch> FindContacts();
  void AddContacts(const btPersistentManifold& manifold, std::map<Pair, Touch>& found);
  bool IsHeard(Fixture& fixture) const;
  void Tell(Pair pair, TriggerHook hook);
  void Tell(Pair pair, const Touch& touch, ContactHook hook);

  Dynamics& dynamics;
  const FixtureIndex& index;
  int64_t currentStep = 0;
  std::vector<uint64_t> stirred;
  /// Sorted.
  std::vector<Pair> overlaps;
  std::map<Pair, Touch> contacts;
};

}  // namespace pelluna::physics
