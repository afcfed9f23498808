/*
 * Runs the wheel around the boarding of a pet. Mount turns it until the target gondola is low
 * enough, seats the pet through the base class, and starts the wheel again after a pause. These
 * steps share one flag, isRotating, which Update reads in each frame, so several pets that board
 * or leave at once all write to it.
 */
#include "world/characters/mounts/FerrisWheelScript.h"

#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {
namespace {

constexpr float kBoardingHeight = 0.5f;
constexpr float kPauseAfterBoarding = 4;

}  // namespace

PELLUNA_COMPONENT(FerrisWheelScript);

void FerrisWheelScript::Describe(Type<FerrisWheelScript>& type) {
  using Self = FerrisWheelScript;
  type.Field("wheelRotation", &Self::wheelRotation).Field("rotation", &Self::rotation);
  type.Field("convertedTime", &Self::convertedTime).Field("smoothTime", &Self::smoothTime);
}

void FerrisWheelScript::Update() {
  // With convertedTime at 200 and a smoothTime of 0.1 the wheel turns 20 degrees a second, so a
  // full turn takes 18 seconds.
  if (isRotating) wheelRotation->Rotate(rotation, convertedTime * Time::Delta() * smoothTime);
}

Promise<> FerrisWheelScript::Mount(Weak<PetController> pet, Weak<PlayerAvatarController> playerAvatar) {
  const Weak<MountingPoint> gondola = TargetSeatOf(*pet);
  if (!gondola) co_return;
  co_await StopWhenInPosition(gondola);
  // The pet may have gone while the gondola was coming down, but the wheel is still set going
  // again below.
  if (pet) co_await MountPlayer::Mount(pet, playerAvatar);
  if (Object()) co_await StartRotation();
}

Promise<> FerrisWheelScript::StopWhenInPosition(const Weak<MountingPoint>& gondola) {
  const Deferred<> complete;
  StartRoutine(CheckPosition(complete, gondola));
  return complete.GetPromise();
}

Routine FerrisWheelScript::CheckPosition(Deferred<> complete, Weak<MountingPoint> gondola) {
  // Set in every frame, since another pet's getting in or out may have stopped the wheel.
  while (gondola->Object()->Position().y >= kBoardingHeight) {
    isRotating = true;
    co_await NextFrame();
  }
  // A gondola that is already below the boarding height skips the loop, so the wheel stops without
  // turning first.
  isRotating = false;
  complete.Resolve();
}

Promise<> FerrisWheelScript::StartRotation() {
  const Deferred<> started;
  CallAfter(kPauseAfterBoarding, [this, started] {
    // Occupancy is read when the pause ends, so a wheel whose riders have all left by then stays
    // at rest.
    isRotating = IsOccupied();
    started.Resolve();
  });
  return started.GetPromise();
}

void FerrisWheelScript::MountImmediately(const Weak<PlayerAvatarController>& parentController,
                                         const Weak<IPetBehaviour>& controller, Vector3 initialPosition, int ordinal) {
  isRotating = true;
  MountPlayer::MountImmediately(parentController, controller, initialPosition, ordinal);
}

Promise<> FerrisWheelScript::OnUnMounted(Weak<SceneObject> mountPoint) {
  const Promise<> done = MountPlayer::OnUnMounted(mountPoint);
  // The base call has only been started here, not awaited; the wheel keeps turning if a seat is
  // still taken.
  isRotating = IsOccupied();
  return done;
}

}  // namespace pelluna
