/*
 * Moves a scene object after a target in two phases: a routine glides it to the target plus an
 * offset, then LateUpdate pins it there each frame if the target is tagged Player and its
 * behaviour lets the camera follow. Avatar changes, new instances and zoom steps end in Follow,
 * which sets the target and restarts the glide. While saveFollowed is set, the target to return to
 * waits there, and SetTarget writes to it instead of moving anything.
 */
#include "world/homes/cameras/FollowObject.h"

#include <utility>

#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/scene/Time.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/cameras/FollowMe.h"

namespace pelluna {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kPetChangeDelay = 0.2f;

Weak<SceneObject> CurrentPet() {
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  return avatar ? avatar->BehaviourObject() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(FollowObject);

void FollowObject::Describe(Type<FollowObject>& type) {
  using Self = FollowObject;
  type.Field("followed", &Self::followed).Field("offset", &Self::offset).Field("smoothTime", &Self::smoothTime);
  type.Field("maxSpeed", &Self::maxSpeed).Field("releaseFollowerThreshold", &Self::releaseFollowerThreshold);
  type.Field("findObjectToFollow", &Self::findObjectToFollow);
}

void FollowObject::OnCreate() {
  using Self = FollowObject;
  // With findObjectToFollow set, nothing is looked up here; OnPlayerInstantiated searches for the
  // marker later.
  if (!followed && !findObjectToFollow) followed = SceneObject::FindWithTag("Player");
  if (const auto session = GetSession(); session && session->Player()) {
    session->Player()->OnCurrentAvatarChanged.Add(this, &Self::Player_OnCurrentAvatarChanged);
    NotificationService<Weak<SceneObject>>::AddListener("PlayerInstantiated", {this, &Self::OnPlayerInstantiated});
  }
  OnTransition(0);
  NotificationService<float, float>::AddListener(ZoomIn::kZoomChanged, {this, &Self::OnCameraZoomChanged});
}

void FollowObject::LateUpdate() {
  // The glide moves the object itself, so pinning waits until it ends. It leaves controller null
  // for a target not tagged Player, and the object then rests where the glide ended.
  if (transitioning.IsRunning() || !followed || !controller || !controller->ShouldCameraFollow()) return;
  Object()->SetPosition(followed->Position() + offset);
}

void FollowObject::SetTarget(const Weak<SceneObject>& newTarget, bool avatarChanged, float delay) {
  const auto cameras = avatarChanged ? FindInScene<CameraModeController>() : nullptr;
  // ChangeFollower is asked first, even when a target is already saved. If it returns true,
  // newTarget is only stored, and RestoreFollowedObject goes to it later.
  if ((cameras && cameras->ChangeFollower(newTarget)) || saveFollowed) {
    saveFollowed = newTarget;
  } else {
    Follow(newTarget, delay);
  }
}

void FollowObject::SetTargetImmediate(const Weak<SceneObject>& newTarget, bool absoluteTarget) {
  if (absoluteTarget) saveFollowed = nullptr;
  // A glide still running reads followed afresh each frame, so it carries on from here towards the
  // new target.
  followed = newTarget;
  Object()->SetPosition(followed->Position() + offset);
}

void FollowObject::SaveCurrentFollowedObject() {
  // A second call would otherwise save the pet as the target to return to.
  if (saveFollowed) return;
  saveFollowed = followed;
  const Weak<SceneObject> pet = CurrentPet();
  Follow(pet ? pet : saveFollowed, 0);
}

void FollowObject::RestoreFollowedObject() {
  if (saveFollowed) Follow(std::exchange(saveFollowed, nullptr), 0);
}

void FollowObject::Follow(const Weak<SceneObject>& target, float delay) {
  followed = target;
  OnTransition(delay);
}

void FollowObject::OnTransition(float delay) {
  // Two glides at once would both move the object.
  transitioning.Stop();
  transitioning = StartRoutine(TransitionTo(delay));
}

Routine FollowObject::TransitionTo(float delay) {
  co_await Seconds(delay);
  while (followed) {
    // The goal is worked out anew each frame, so a walking target is still caught up with. If the
    // target goes away, the loop ends and controller becomes null below.
    const Vector3 goal = followed->Position() + offset;
    if (Vector3::Distance(Object()->Position(), goal) <= kArrivalDistance) break;
    Object()->SetPosition(
        Vector3::SmoothDamp(Object()->Position(), goal, velocity, smoothTime, Time::Delta(), maxSpeed));
    co_await NextFrame();
  }
  controller = followed && followed->HasTag("Player") ? followed->GetComponent<IPetBehaviour>() : nullptr;
}

void FollowObject::Player_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  // A marker or another target without pet behaviour keeps the follow when the avatar changes.
  if (newPet && (!followed || followed->GetComponent<IPetBehaviour>())) StartRoutine(WaitForInstantiation(newPet));
}

Routine FollowObject::WaitForInstantiation(Ref<PlxPlayerAvatar> pet) {
  // The old pet's object may still be the current one at this point; comparing oid waits until the
  // new one has taken its place.
  do {
    co_await FrameEnd();
  } while (!CurrentPet() || PlayerInstancesController::CurrentPlayerAvatar()->PlayerAvatar->oid != pet->oid);
  Follow(CurrentPet(), kPetChangeDelay);
}

void FollowObject::OnPlayerInstantiated(Weak<SceneObject>) {
  if (followed) return;
  if (!findObjectToFollow) {
    Follow(CurrentPet(), 0);
  } else if (const auto marker = FindInScene<FollowMe>()) {
    Follow(marker->Object(), 0);
  }
}

void FollowObject::OnCameraZoomChanged(float before, float after) {
  const bool wasClose = before <= releaseFollowerThreshold;
  const bool isClose = after <= releaseFollowerThreshold;
  // Acts only when the threshold is crossed: with 3, a zoom from 4 to 3 goes to the pet, 3 to 2
  // does nothing, and 2 to 3.5 restores the target.
  if (isClose != wasClose) isClose ? SaveCurrentFollowedObject() : RestoreFollowedObject();
}

}  // namespace pelluna
