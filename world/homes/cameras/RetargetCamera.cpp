/*
 * Keeps one shared list of the zones the pet touches and sends the follow point to a zone's target
 * when that zone is the only one listed. Entering and leaving both change the list first and then
 * call NotifyTarget, which tests its size. Apart from that, each zone sets the priority of its own
 * virtual camera, whatever the list holds.
 */
#include "world/homes/cameras/RetargetCamera.h"

#include <algorithm>
#include <vector>

#include "core/object/Resets.h"
#include "engine/physics/Collider.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "world/homes/cameras/FollowObject.h"

namespace pelluna {
namespace {

constexpr int kPriorityInside = 11;
constexpr int kPriorityOutside = 9;
constexpr float kDelay = 0.2f;

/// The zones that the pet is in, in the order in which it entered them.
std::vector<Weak<RetargetCamera>> inTransitionColliders;
const Reset kReset(Reset::OnLogout, &RetargetCamera::ResetTarget);

}  // namespace

PELLUNA_COMPONENT(RetargetCamera);

void RetargetCamera::Describe(Type<RetargetCamera>& type) {
  using Self = RetargetCamera;
  type.Field("newCameraTarget", &Self::newCameraTarget).Field("cameraFollowScript", &Self::cameraFollowScript);
  type.Field("followCamera", &Self::followCamera);
}

void RetargetCamera::ResetTarget() { inTransitionColliders.clear(); }

Weak<SceneObject> RetargetCamera::TargetCamera() const {
  ResetTarget();
  return newCameraTarget;
}

void RetargetCamera::OnTriggerEnter(const Weak<Collider>& other) {
  if (!other->Object()->HasTag("Player")) return;
  inTransitionColliders.emplace_back(this);
  NotifyTarget();
  if (followCamera) followCamera->priority = kPriorityInside;
}

void RetargetCamera::OnTriggerExit(const Weak<Collider>& other) {
  if (!other->Object()->HasTag("Player")) return;
  const auto entry = std::find(inTransitionColliders.begin(), inTransitionColliders.end(), Weak<RetargetCamera>(this));
  // A reset may have emptied the list while the pet stood inside.
  if (entry != inTransitionColliders.end()) inTransitionColliders.erase(entry);
  NotifyTarget();
  if (followCamera) followCamera->priority = kPriorityOutside;
}

// A destroyed zone left in the list would still be counted.
void RetargetCamera::OnDestroy() { std::erase(inTransitionColliders, Weak<RetargetCamera>(this)); }

void RetargetCamera::NotifyTarget() {
  // On the way from zone A into B the list holds A, then A and B, then B: A's target is set on
  // entry, the overlap changes nothing, and B's is set when the pet leaves A. An empty list
  // changes nothing either, so the last target stays.
  if (inTransitionColliders.size() == 1) inTransitionColliders.front()->OnColliderLeft();
}

void RetargetCamera::OnColliderLeft() {
  if (!cameraFollowScript) cameraFollowScript = FindInScene<FollowObject>();
  // A scene without a follow point has no current tile to change either.
  if (!cameraFollowScript) return;
  cameraFollowScript->SetTarget(newCameraTarget, false, kDelay);
  Object()->SendUp("SetActiveTileContainer");
}

}  // namespace pelluna
