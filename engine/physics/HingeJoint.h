#pragma once

#include <memory>

#include "engine/physics/RigidBody.h"

namespace pelluna {

namespace physics {
class Simulation;
struct Hinge;
}  // namespace physics

/// Pulls the hinge towards an angle: a torque of `spring` for each radian away from it, less `damper` for each
/// radian a second of turning. Strong springs stay steady, also against heavy bodies.
struct JointSpring {
  static void Describe(Type<JointSpring>& type);

  float spring = 0;
  float damper = 0;
  /// In degrees.
  float targetPosition = 0;
};

/// How far the hinge turns either way, in degrees, and how it bounces back from there.
struct JointLimits {
  static void Describe(Type<JointLimits>& type);

  float min = 0;
  float max = 0;
  /// From 0 to 1.
  float bounciness = 0;
  /// Slower arrivals at a limit do not bounce; in degrees a second.
  float bounceMinVelocity = 0.2f;
};

/// Turns the hinge at a speed, in degrees a second, with at most `force` of torque.
struct JointMotor {
  static void Describe(Type<JointMotor>& type);

  float targetVelocity = 0;
  float force = 0;
};

/// Lets the body on its object turn only about one axis through one point, against its connected body or, without
/// one, against the world. The angle is 0 where the hinge was first put together. Every setting takes effect at once.
class HingeJoint : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  static void Describe(Type<HingeJoint>& type);

  const Weak<RigidBody>& ConnectedBody() const { return connectedBody; }
  void SetConnectedBody(const Weak<RigidBody>& value);
  /// In the object's space.
  Vector3 Anchor() const { return anchor; }
  void SetAnchor(Vector3 value);
  Vector3 Axis() const { return axis; }
  void SetAxis(Vector3 value);
  /// Whether the connected body, or the world, takes the hinge where it is when it is put together.
  bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool value);
  /// In the connected body's space, or the world's.
  Vector3 ConnectedAnchor() const { return connectedAnchor; }
  void SetConnectedAnchor(Vector3 value);
  /// Whether the two bodies still bump into each other.
  bool EnableCollision() const { return enableCollision; }
  void SetEnableCollision(bool value);

  bool UsesSpring() const { return useSpring; }
  void SetUseSpring(bool value);
  const JointSpring& Spring() const { return spring; }
  void SetSpring(const JointSpring& value);
  bool UsesLimits() const { return useLimits; }
  void SetUseLimits(bool value);
  const JointLimits& Limits() const { return limits; }
  void SetLimits(const JointLimits& value);
  bool UsesMotor() const { return useMotor; }
  void SetUseMotor(bool value);
  const JointMotor& Motor() const { return motor; }
  void SetMotor(const JointMotor& value);

  /// In degrees, from -180 to 180.
  float Angle() const;
  /// In degrees a second.
  float Velocity() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics::Simulation;

  void NoteChange();
  void Retune();

  Weak<RigidBody> connectedBody;
  Vector3 anchor;
  Vector3 axis = Vector3::Right();
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor;
  bool enableCollision = false;
  bool useSpring = false;
  JointSpring spring;
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;
  /// Exists while the joint is active and enabled.
  std::unique_ptr<physics::Hinge> hinge;
};

}  // namespace pelluna
