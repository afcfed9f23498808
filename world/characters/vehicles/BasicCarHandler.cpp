/*
 * Gives a vehicle its engine sound on top of the parts that the base class shows: started on
 * entering `Idle` from rest, tuned during the drive and paused on `Stopped`.
 */
#include "world/characters/vehicles/BasicCarHandler.h"

#include "engine/audio/AudioSource.h"

namespace pelluna {
namespace {

constexpr float kStartingSeconds = 2;

}  // namespace

PELLUNA_COMPONENT(BasicCarHandler);

void BasicCarHandler::Describe(Type<BasicCarHandler>& type) {
  type.Field("carStart", &BasicCarHandler::carStart).Field("idleSFX", &BasicCarHandler::idleSFX);
}

void BasicCarHandler::OnStateChange(MobileObjectState newState) {
  // Read before the base call overwrites it; `OnIdle` needs it to tell a start from the end of a
  // drive.
  const MobileObjectState oldState = CurrentState();
  BaseVehicleHandler::OnStateChange(newState);
  if (newState == MobileObjectState::Idle) OnIdle(oldState);
  if (newState == MobileObjectState::Stopped) OnStopped();
}

void BasicCarHandler::OnIdle(MobileObjectState oldState) {
  // After a drive the old state is a moving one, so just the pitch is reset.
  const bool isStarting = oldState == MobileObjectState::NotInitialized || oldState == MobileObjectState::Stopped;
  if (isStarting && carStart) carStart->Play();
  if (isStarting && idleSFX) idleSFX->PlayDelayed(kStartingSeconds);
  if (idleSFX) idleSFX->SetPitch(1);
}

void BasicCarHandler::OnMoving(float percentage) {
  if (idleSFX) idleSFX->SetPitch(1 + percentage);
}

void BasicCarHandler::OnStopped() {
  if (idleSFX) idleSFX->Pause();
  if (carStart) carStart->Pause();
}

}  // namespace pelluna
