#pragma once

#include <memory>
#include <optional>

#include "core/math/Vector2.h"
#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

namespace physics2d {
class Simulation;
struct Mover;
}  // namespace physics2d

/// Dynamic: forces and contacts move it. Kinematic: only its velocity and the game do. Static: only the game does.
PELLUNA_ENUM(BodyType2D, Dynamic, Kinematic, Static);

/// A force lasts for the next physics step and is divided by the mass; an impulse acts at once.
PELLUNA_ENUM(ForceMode2D, Force, Impulse);

/// Moves its object in the x-y plane, together with the 2D colliders on it and below it, and turns it about z.
/// Setting the object's pose teleports the body. Spins are in radians a second.
class RigidBody2D : public Component {
 public:
  RigidBody2D();
  ~RigidBody2D() override;

  static void Describe(Type<RigidBody2D>& type);

  BodyType2D GetBodyType() const { return bodyType; }
  void SetBodyType(BodyType2D value);
  float Mass() const { return mass; }
  void SetMass(float value);
  /// Times the world's gravity.
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float value);
  float Drag() const { return drag; }
  void SetDrag(float value);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  bool IsRotationFrozen() const { return freezeRotation; }
  void SetFreezeRotation(bool value);
  /// Keeps a fast body from passing through other moving bodies too; it never passes through still ones.
  bool IsContinuous() const { return continuous; }
  void SetContinuous(bool value);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 value);
  float AngularVelocity() const;
  void SetAngularVelocity(float value);
  Vector2 Position() const;

  /// Wakes the body, even with a zero force.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// A kinematic body gets there during the next physics step, pushing dynamic ones; any other is there at once.
  void MovePosition(Vector2 position);

  bool IsSleeping() const;
  /// Stops the body where it is, with no velocity and no force left, until something wakes it.
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  friend class physics2d::Simulation;

  void NoteChange();

  BodyType2D bodyType = BodyType2D::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool continuous = false;
  /// Kept while the body is not in the simulation.
  Vector2 velocity;
  float angularVelocity = 0;
  /// Exists while the body is active and enabled.
  std::unique_ptr<physics2d::Mover> mover;
};

}  // namespace pelluna
