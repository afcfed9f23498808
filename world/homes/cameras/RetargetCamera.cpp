#include "world/homes/cameras/RetargetCamera.h"

#include "engine/physics/Collider.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "world/homes/cameras/FollowObject.h"

namespace pelluna {
namespace {

constexpr int kCameraLive = 11;
constexpr int kCameraIdle = 9;
constexpr float kDelay = 0.2f;

/// The zones that the pet is in, in the order in which it entered them.
List<Weak<RetargetCamera>> inTransitionColliders;

}  // namespace

PELLUNA_COMPONENT(RetargetCamera);

void RetargetCamera::Describe(Type<RetargetCamera>& type) {
  type.Field("newCameraTarget", &RetargetCamera::newCameraTarget).Field("followCamera", &RetargetCamera::followCamera);
}

void RetargetCamera::ResetTarget() { inTransitionColliders.Clear(); }

Weak<SceneObject> RetargetCamera::TargetCamera() const {
  ResetTarget();
  return newCameraTarget;
}

void RetargetCamera::OnTriggerEnter(const Weak<Collider>& other) {
  if (!other->Object()->HasTag("Player")) return;
  inTransitionColliders.Add(this);
  TurnToOnlyZone();
  if (followCamera) followCamera->priority = kCameraLive;
}

void RetargetCamera::OnTriggerExit(const Weak<Collider>& other) {
  if (!other->Object()->HasTag("Player")) return;
  inTransitionColliders.Remove(Weak<RetargetCamera>(this));
  TurnToOnlyZone();
  if (followCamera) followCamera->priority = kCameraIdle;
}

void RetargetCamera::OnDestroy() {
  inTransitionColliders.RemoveAll([this](const auto& zone) { return zone.Get() == this; });
}

void RetargetCamera::TurnToOnlyZone() {
  if (inTransitionColliders.Count() != 1) return;
  const auto zone = inTransitionColliders.First();
  if (const auto follow = FindInScene<FollowObject>()) follow->SetTarget(zone->newCameraTarget, false, kDelay);
  zone->Object()->SendUp("SetActiveTileContainer");
}

}  // namespace pelluna
