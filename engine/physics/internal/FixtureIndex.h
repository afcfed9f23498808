#pragma once

#include <unordered_map>

#include "engine/physics/internal/Fixture.h"

namespace pelluna::physics {

/// Finds fixtures by id and by place.
class FixtureIndex {
 public:
  /// Adds the fixture, or notes its new bounds.
  void Place(Fixture& fixture);
  /// Needed before the fixture changes between trigger and solid.
  void Remove(Fixture& fixture);

  /// Null once the collider has been disabled.
  Fixture* Find(uint64_t id) const;
  /// These append, in no useful order, the fixtures whose bounds are met.
  void TriggersIn(const btDbvtVolume& volume, std::vector<Fixture*>& found) const;
  void AllIn(const btDbvtVolume& volume, std::vector<Fixture*>& found) const;
  void AllAlong(const btVector3& from, const btVector3& to, std::vector<Fixture*>& found) const;
  /// Around everything.
  Bounds Extent() const;

 private:
  btDbvt solids;
  btDbvt triggers;
  std::unordered_map<uint64_t, Fixture*> byId;
};

btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& pose);

}  // namespace pelluna::physics
