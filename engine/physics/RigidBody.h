#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace pelluna {

namespace physics {
class Simulation;
struct Mover;
}  // namespace physics

/// The first two last for the next physics step; the others act at once. Force and Impulse are divided by the mass.
enum class ForceKind { Force, Acceleration, Impulse, VelocityChange };

/// Lets forces and contacts move its object, together with the colliders on it and below it. Setting the object's
/// pose teleports the body. Spins are in radians a second.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  static void Describe(Type<RigidBody>& type);

  float Mass() const { return mass; }
  void SetMass(float value);
  /// A kinematic body is moved only by the game, and has no velocity of its own.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);
  bool UsesGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  /// Keeps a fast body with one solid collider from passing through thin things.
  bool IsContinuous() const { return continuous; }
  void SetContinuous(bool value);
  /// 1 for each axis of the world along which, or about which, the body cannot move; else 0.
  Vector3 PositionLocks() const { return positionLocks; }
  void SetPositionLocks(Vector3 axes);
  Vector3 RotationLocks() const { return rotationLocks; }
  void SetRotationLocks(Vector3 axes);

  Vector3 Velocity() const { return velocity; }
  void SetVelocity(Vector3 value);
  Vector3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vector3 value);
  /// In the world.
  Vector3 CenterOfMass() const;

  void AddForce(Vector3 force, ForceKind kind = ForceKind::Force);
  void AddTorque(Vector3 torque, ForceKind kind = ForceKind::Force);
  void AddForceAt(Vector3 force, Vector3 point, ForceKind kind = ForceKind::Force);
  /// Pushes away from `origin`, fading to nothing at `radius` (0: no fading). `lift` lowers the origin for the
  /// direction.
  void AddExplosionForce(float force, Vector3 origin, float radius, float lift = 0, ForceKind kind = ForceKind::Force);

  /// A kinematic body gets there during the next physics step and sweeps others along; any other is there at once.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularSpeed = 7;
  /// The body falls asleep when its energy of motion, for each unit of mass, stays below this.
  float sleepThreshold = 0.005f;

 private:
  friend class physics::Simulation;

  bool IsFree() const { return mover && !kinematic; }
  void NoteChange();

  float mass = 1;
  bool kinematic = false;
  bool useGravity = true;
  bool continuous = false;
  Vector3 positionLocks;
  Vector3 rotationLocks;
  Vector3 velocity;
  Vector3 angularVelocity;
  /// Exists while the body is active and enabled.
  std::unique_ptr<physics::Mover> mover;
};

}  // namespace pelluna
