/*
 * Holds an item still for a random delay, lets it fall, and deforms it at each contact by how fast
 * it rebounds. The object's own body falls and is squashed, while the child's body tumbles inside
 * it. Start draws the tilt and the sideways push once, and every later contact uses the same ones.
 */
#include "world/homes/reactions/FallingItemScript.h"

#include "core/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"

namespace pelluna {
namespace {

// The upper bound is left out, so (0, 6) yields 0 to 5.
float WholeNumber(int from, int below) { return static_cast<float>(Random::Shared().Range(from, below)); }

}  // namespace

PELLUNA_COMPONENT(FallingItemScript);

void FallingItemScript::Describe(Type<FallingItemScript>& type) {
  using Self = FallingItemScript;
  type.Field("rotationChild", &Self::rotationChild).Field("speed", &Self::speed);
  type.Operation("OnSetRadius", &Self::OnSetRadius);
}

void FallingItemScript::Start() {
  rb = GetComponent<RigidBody>();
  // A kinematic body ignores gravity, so the item hangs in place until Fall releases it.
  rb->SetKinematic(true);
  childrb = rotationChild->GetComponent<RigidBody>();
  tumble = {WholeNumber(-45, 45), WholeNumber(-45, 45), WholeNumber(-45, 45)};
  rotationChild->SetEulerAngles(tumble);
  bounce = {WholeNumber(0, 3), 0, WholeNumber(0, 3)};
  StartRoutine(Fall(WholeNumber(0, 6)));
}

Routine FallingItemScript::Fall(float delay) {
  co_await Seconds(delay);
  rb->SetKinematic(false);
}

void FallingItemScript::OnSetRadius(float rad) { GetComponent<SphereCollider>()->SetRadius(rad); }

void FallingItemScript::Spin() const {
  if (childrb) childrb->AddTorque(tumble, ForceKind::Impulse);
}

void FallingItemScript::OnContactEnter(const Contact&) {
  if (!rb) return;
  Spin();
  rb->AddForce(bounce, ForceKind::Impulse);
  // More drag on the ground calms the tumbling; leaving the ground lowers it again.
  if (childrb) childrb->angularDrag = 3;
  // The bounce has no vertical part, so it does not add to this speed.
  const float rise = rb->Velocity().y;
  if (rise > 1.5f) {
    Squash(0.5f, 1.25f, speed);
  } else if (rise > 0.5f && rise < 1.5f) {
    Squash(0.7f, 1.15f, speed / 2);
  } else if (rise < 0.5f) {
    Spin();
    AppendScaling(TweenSequence(this), 1, 1, speed);
  }
}

void FallingItemScript::OnContactExit(const Contact&) {
  if (childrb) childrb->angularDrag = 0.1f;
}

void FallingItemScript::Squash(float height, float width, float stepSeconds) {
  const TweenSequence steps(this);
  AppendScaling(steps, height, width, stepSeconds);
  Spin();
  // The pause keeps the full speed even in a light squash. With 0.05 that one takes 3 * 0.025 +
  // 0.05 + 3 * 0.025 = 0.2 seconds, and a strong one 0.35.
  steps.AppendPause(speed);
  AppendScaling(steps, 1, 1, stepSeconds);
}

void FallingItemScript::AppendScaling(const TweenSequence& steps, float height, float width, float stepSeconds) const {
  steps.Append(Tween::ScaleY(Object(), height, stepSeconds))
      .Append(Tween::ScaleX(Object(), width, stepSeconds))
      .Append(Tween::ScaleZ(Object(), width, stepSeconds));
}

}  // namespace pelluna
