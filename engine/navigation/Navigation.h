#pragma once

#include <optional>
#include <vector>

#include "core/math/Vector3.h"

namespace pelluna {

/// A partial path ends as near to its goal as one can get.
enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  /// From the start to the end, both on the mesh. Empty for an invalid path.
  std::vector<Vector3> corners;

  bool IsComplete() const { return status == PathStatus::Complete; }
  float Length() const;
};

/// Queries of the one navigation mesh, which all surfaces share. They see every change made so far, also in this frame.
class Navigation {
 public:
  // The walker that the mesh is built for. The mesh keeps this radius away from walls, edges and obstacles.
  static constexpr float kAgentRadius = 0.375f;
  static constexpr float kAgentHeight = 1.5f;
  static constexpr float kStepHeight = 0.4f;
  static constexpr float kSteepestSlope = 45;

  static bool HasMesh();
  /// Both ends are first moved to the nearest point of the mesh, so a goal beside it still gives a complete path.
  static NavPath FindPath(Vector3 from, Vector3 to);
  static std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance);
};

}  // namespace pelluna
