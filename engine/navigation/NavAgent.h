#pragma once

#include <memory>

#include "core/text/Enum.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace pelluna {

namespace navigation {
class Walker;
}

/// How carefully an agent steers round others. With None it walks through them and is never pushed.
PELLUNA_ENUM(AvoidanceQuality, None, Low, Medium, Good, High);

/// The ends of a link on the mesh, in the order in which an agent passes them.
struct LinkCrossing {
  Vector3 start;
  Vector3 end;
};

/// Walks its object over the navigation mesh. While it is disabled or off the mesh it leaves the object alone, and
/// every call is harmless. Disabling it forgets the path.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  static void Describe(Type<NavAgent>& type);

  bool IsOnMesh() const;
  /// Finds the path inside the call, so none is ever pending. False off the mesh, or with no mesh near the point.
  bool SetDestination(Vector3 point);
  /// The point of the mesh that was last asked for, also after arriving; before that, where the agent stands.
  Vector3 Destination() const;
  /// False from arrival on.
  bool HasPath() const;
  PathStatus GetPathStatus() const;
  /// Along the path. Exactly 0 without one, and so on arrival, unless `stoppingDistance` holds the agent back.
  float RemainingDistance() const;
  void ResetPath();
  /// Jumps to the mesh near the point and forgets the path. False if there is none.
  bool Warp(Vector3 point);
  /// How it moved in the last frame, pushes included.
  Vector3 Velocity() const;
  /// It goes on from this velocity, as its acceleration allows.
  void SetVelocity(Vector3 value);

  /// Without `autoCrossLinks` the agent waits at a link while the game moves the object, until CompleteLink.
  bool IsOnLink() const;
  LinkCrossing CurrentLink() const;
  /// Puts the agent at the link's far end, from where it walks on.
  void CompleteLink();

  void OnEnable() override;
  void OnDisable() override;

  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  /// Slows down towards the end of the path.
  bool autoBraking = true;
  /// Turns the object to face where it goes.
  bool updateRotation = true;
  bool autoCrossLinks = true;
  /// Halts, and keeps the path.
  bool isStopped = false;
  /// The height of the object above the mesh.
  float baseOffset = 0;
  /// Towards other agents. The distance from walls is Navigation::kAgentRadius.
  float radius = Navigation::kAgentRadius;
  AvoidanceQuality avoidance = AvoidanceQuality::High;
  /// An agent gives way to those whose number is the same or lower.
  int avoidancePriority = 50;

 private:
  /// Null while disabled; else brought up to date with the mesh and the object's position.
  navigation::Walker* Current() const;

  std::unique_ptr<navigation::Walker> walker;
};

}  // namespace pelluna
