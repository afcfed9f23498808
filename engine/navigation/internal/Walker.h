#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/internal/NavMesh.h"

namespace pelluna::navigation {

/// Where an enabled agent is on the mesh, and its way from there.
class Walker {
 public:
  explicit Walker(NavAgent& agent);
  ~Walker();

  /// Catches up with a changed mesh, and with whoever else has moved the object.
  void Synchronize();
  void Advance(float seconds);

  bool SetDestination(Vector3 point);
  void ResetPath();
  bool Warp(Vector3 point);
  void CompleteLink();

  bool IsOnMesh() const { return onMesh || link; }
  /// On the mesh, without the base offset.
  Vector3 Position() const;
  Vector3 Destination() const { return destination.value_or(Position()); }
  bool HasPath() const { return goal && IsOnMesh(); }
  float RemainingDistance() const;

  NavAgent& agent;
  PathStatus status = PathStatus::Invalid;
  void SetVelocity(Vector3 value) {
    velocity = value;
    pace = value.Magnitude();
  }

  Vector3 velocity;
  std::optional<LinkCrossing> link;

 private:
  Vector3 ObjectBase() const;
  void Place(Vector3 point);
  void Plan();
  void FindCorners();
  void KeepTheLinkUnderfoot();
  void Walk(float seconds);
  void FollowPath(float distance);
  void EnterLink(const Corner& corner);
  void CrossLink(float seconds);
  void MoveTo(Vector3 point);
  void PutObjectOnGround();
  void PutObjectAt(Vector3 base);
  void Turn(float seconds);

  dtPathCorridor corridor;
  /// Those still ahead.
  std::vector<Corner> corners;
  /// As asked for, until it is reached.
  std::optional<Vector3> goal;
  std::optional<Vector3> destination;
  float pace = 0;
  bool onMesh = false;
  int meshRevision = -1;
  /// Where the object was last seen or put.
  Vector3 objectPosition;
};

}  // namespace pelluna::navigation
