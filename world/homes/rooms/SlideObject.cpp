/*
 * Folds and raises a part by easing its scale over several frames, and its follower with it.
 * StartSliding sets the state and starts the routine, GetNewScale turns the state into a target
 * scale, and Copy applies that target without the animation.
 */
#include "world/homes/rooms/SlideObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {
namespace {

constexpr float kSpeed = 3;
constexpr float kArrived = 0.05f;

}  // namespace

PELLUNA_COMPONENT(SlideObject);

void SlideObject::StartSliding(bool active) {
  if (active == slidedState) return;
  // The state has to change before the routine starts, since GetNewScale reads it. The old routine
  // is stopped, or two would pull the scale towards different targets.
  slidedState = active;
  sliding.Stop();
  sliding = StartRoutine(Slide());
}

Vector3 SlideObject::GetNewScale(const Weak<SceneObject>& part) const {
  if (!part || !slidedState) return Vector3::One();
  const auto collider = part->GetComponent<Collider>();
  const auto renderer = part->GetComponent<Renderer>();
  if (!collider && !renderer) return Vector3::One();
  const Vector3 size = collider ? collider->GetBounds().Size() : renderer->WorldBounds().Size();
  // The longer horizontal axis keeps its scale and the others go to 0: a part of size (4, 3, 0.2)
  // folds to (1, 0, 0).
  return size.x > size.z ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
}

Routine SlideObject::Slide() {
  const Vector3 target = GetNewScale(Object());
  const Vector3 followerTarget = GetNewScale(follower);
  const auto advance = [&](float fraction) {
    Object()->SetLocalScale(Vector3::Lerp(Object()->LocalScale(), target, fraction));
    if (follower) follower->SetLocalScale(Vector3::Lerp(follower->LocalScale(), followerTarget, fraction));
  };
  // Each frame covers a share of what is left, 0.06 of it at 0.02 seconds a frame, so the motion
  // slows near the end. Once within kArrived the loop ends and both scales are set exactly.
  do {
    advance(kSpeed * Time::Delta());
    co_await FrameEnd();
  } while (Vector3::Distance(Object()->LocalScale(), target) > kArrived);
  Object()->SetLocalScale(target);
  if (follower) follower->SetLocalScale(followerTarget);
}

void SlideObject::Copy(const SlideObject& other) {
  follower = other.follower;
  nonFollower = other.nonFollower;
  slidedState = other.slidedState;
  Object()->SetLocalScale(GetNewScale(Object()));
  if (follower) follower->SetLocalScale(GetNewScale(follower));
}

void SlideObject::EnableComponent(bool enable) {
  HomePieces::ShowAllRenderers(Object(), enable);
  HomePieces::ShowAllRenderers(nonFollower, enable);
}

}  // namespace pelluna
