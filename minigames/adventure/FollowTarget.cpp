/*
 * Moves its object after a target once at the start and then in each late update, per axis and
 * either directly or gliding.
 */
#include "minigames/adventure/FollowTarget.h"

#include "minigames/common/FollowCamera.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(FollowTarget);

void FollowTarget::Describe(Type<FollowTarget>& type) {
  using Self = FollowTarget;
  type.Field("target", &Self::m_target).Field("offset", &Self::m_offset);
  type.Field("followX", &Self::m_followX).Field("followY", &Self::m_followY).Field("followZ", &Self::m_followZ);
  type.Field("lerp", &Self::m_lerp).Field("lerpSpeed", &Self::m_lerpSpeed);
}

void FollowTarget::SetTarget(const Weak<SceneObject>& target) {
  m_target = target;
  // Follow switches the component off when it finds no target, so a new target has to switch it on
  // again.
  SetEnabled(true);
}

void FollowTarget::Start() { Follow(); }

void FollowTarget::LateUpdate() { Follow(); }

void FollowTarget::Follow() {
  if (!m_target) {
    SetEnabled(false);
    return;
  }
  const Vector3 current = Object()->Position();
  const Vector3 target = m_target->Position();
  // Axes that are not followed keep their present value. With a target x of 10 and an offset x of
  // 3.5, the aim is at x 13.5.
  Vector3 aim = current;
  if (m_followX) aim.x = target.x + m_offset.x;
  if (m_followY) aim.y = target.y + m_offset.y;
  if (m_followZ) aim.z = target.z + m_offset.z;
  Object()->SetPosition(m_lerp ? FollowCamera::Glide(current, aim, m_lerpSpeed, Time::Delta()) : aim);
}

}  // namespace pelluna::PinselAdventure
