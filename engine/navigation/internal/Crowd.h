#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/navigation/internal/Walker.h"

namespace pelluna::navigation {

/// Moves all walkers once a frame, and keeps them out of one another's way.
class Crowd {
 public:
  static Crowd& Get();

  Crowd();

  void Add(Walker& walker) { walkers.push_back(&walker); }
  void Remove(Walker& walker) { std::erase(walkers, &walker); }
  void Advance(float seconds);

  /// A velocity that leads round others. None when `wanted` will do, and close to where the walker has to be.
  std::optional<Vector3> Dodge(const Walker& walker, Vector3 wanted, float distanceLeft);
  /// How far others push a standing walker in this frame.
  Vector3 PushOn(const Walker& walker, float seconds) const;

 private:
  std::vector<Walker*> walkers;
  dtObstacleAvoidanceQuery avoidance;
};

}  // namespace pelluna::navigation
