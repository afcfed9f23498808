/*
 * Stores a hinge's settings and hands changes to the simulation in two ways. What the hinge joins
 * and where it sits goes through NoteChange, which marks the hinge stale; spring, limits and motor
 * go through Retune, which adjusts the hinge as it stands. Both do nothing without a `hinge`
 * record, so a setter used while disabled just stores its value. Angle and Velocity read the
 * Bullet constraint back and convert to degrees.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Simulation.h"

namespace pelluna {

using physics::FromBullet;
using physics::Simulation;

// These are plain fields with no notice of their own. To change one on a live joint, alter a copy
// and pass it to SetSpring, which retunes the hinge; limits and motor work the same way.
void JointSpring::Describe(Type<JointSpring>& type) {
  type.Field("spring", &JointSpring::spring).Field("damper", &JointSpring::damper);
  type.Field("targetPosition", &JointSpring::targetPosition);
}

void JointLimits::Describe(Type<JointLimits>& type) {
  type.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
  type.Field("bounciness", &JointLimits::bounciness).Field("bounceMinVelocity", &JointLimits::bounceMinVelocity);
}

void JointMotor::Describe(Type<JointMotor>& type) {
  type.Field("targetVelocity", &JointMotor::targetVelocity).Field("force", &JointMotor::force);
}

PELLUNA_COMPONENT(HingeJoint);

// After the bodies, which it holds together.
HingeJoint::HingeJoint() { SetCreationOrder(physics::kCreationOrder + 1); }
// Needs the full Hinge type, which the header only declares.
HingeJoint::~HingeJoint() = default;

void HingeJoint::Describe(Type<HingeJoint>& type) {
  using Self = HingeJoint;
  type.Property("connectedBody", &Self::ConnectedBody, &Self::SetConnectedBody);
  type.Property("anchor", &Self::Anchor, &Self::SetAnchor).Property("axis", &Self::Axis, &Self::SetAxis);
  type.Property("autoConfigureConnectedAnchor", &Self::AutoConfigureConnectedAnchor,
                &Self::SetAutoConfigureConnectedAnchor);
  type.Property("connectedAnchor", &Self::ConnectedAnchor, &Self::SetConnectedAnchor);
  type.Property("enableCollision", &Self::EnableCollision, &Self::SetEnableCollision);
  type.Property("useSpring", &Self::UsesSpring, &Self::SetUseSpring)
      .Property("spring", &Self::Spring, &Self::SetSpring);
  type.Property("useLimits", &Self::UsesLimits, &Self::SetUseLimits)
      .Property("limits", &Self::Limits, &Self::SetLimits);
  type.Property("useMotor", &Self::UsesMotor, &Self::SetUseMotor).Property("motor", &Self::Motor, &Self::SetMotor);
}

void HingeJoint::SetConnectedBody(const Weak<RigidBody>& value) {
  connectedBody = value;
  NoteChange();
}

void HingeJoint::SetAnchor(Vector3 value) {
  anchor = value;
  NoteChange();
}

void HingeJoint::SetAxis(Vector3 value) {
  axis = value;
  NoteChange();
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor = value;
  NoteChange();
}

void HingeJoint::SetConnectedAnchor(Vector3 value) {
  connectedAnchor = value;
  NoteChange();
}

void HingeJoint::SetEnableCollision(bool value) {
  enableCollision = value;
  // Passes false where NoteChange passes true, so the two calls are not interchangeable.
  if (hinge) Simulation::Get().NoteStale(*hinge, false);
}

void HingeJoint::SetUseSpring(bool value) {
  useSpring = value;
  Retune();
}

void HingeJoint::SetSpring(const JointSpring& value) {
  spring = value;
  Retune();
}

void HingeJoint::SetUseLimits(bool value) {
  useLimits = value;
  Retune();
}

void HingeJoint::SetLimits(const JointLimits& value) {
  limits = value;
  Retune();
}

void HingeJoint::SetUseMotor(bool value) {
  useMotor = value;
  Retune();
}

void HingeJoint::SetMotor(const JointMotor& value) {
  motor = value;
  Retune();
}

float HingeJoint::Angle() const {
  if (!hinge) return 0;
  Simulation::Current();
  // Checked after Current(), because a hinge record can be there without a constraint.
  if (!hinge->constraint) return 0;
  // Bullet's getAngle returns a stored value, which this call refreshes from the bodies' present
  // poses.
  hinge->constraint->calculateTransforms();
  return hinge->constraint->getAngle(0) * Math::kRadToDeg;
}

float HingeJoint::Velocity() const {
  if (!hinge || !hinge->constraint) return 0;
  // Column 0 is the x axis of the joint's frame on the first body, the same axis whose angle
  // Angle() reads.
  const btVector3 axisInWorld = hinge->constraint->getCalculatedTransformA().getBasis().getColumn(0);
  btVector3 spin = hinge->first->solid.getAngularVelocity();
  // Without a second body the hinge is held by the world, which does not turn. With spins of 3 and
  // 1 radians a second about the axis, the result is 2, or about 115 degrees a second.
  if (hinge->second) spin -= hinge->second->solid.getAngularVelocity();
  return spin.dot(axisInWorld) * Math::kRadToDeg;
}

void HingeJoint::OnEnable() {
  Simulation::Get().Add(*this);
  // Add must come first, since the record is dereferenced here.
  hinge->stale = true;
}

void HingeJoint::OnDisable() {
  if (hinge) Simulation::Get().Remove(*this);
}

void HingeJoint::NoteChange() {
  if (hinge) Simulation::Get().NoteStale(*hinge, true);
}

void HingeJoint::Retune() {
  if (hinge) Simulation::Get().Tune(*hinge);
}

}  // namespace pelluna
