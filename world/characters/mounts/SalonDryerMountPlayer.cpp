/*
 * Starts the dryer's sound through the music controller once a pet has slid onto the seat, and
 * begins to fade it before the seat is freed.
 */
#include "world/characters/mounts/SalonDryerMountPlayer.h"

#include "client/shell/sound/MusicController.h"
#include "engine/audio/AudioSource.h"

namespace pelluna {

PELLUNA_COMPONENT(SalonDryerMountPlayer);

void SalonDryerMountPlayer::Start() {
  MountPlayer::Start();
  sfx_audio = FindInChildren<AudioSource>();
  sound = SingletonRegistry::Lookup<MusicController>();
  // Only OnMount is listened to, so a pet placed by MountImmediately starts no sound.
  OnMount.Add(this, &SalonDryerMountPlayer::MountPlayer_OnMounted);
}

void SalonDryerMountPlayer::MountPlayer_OnMounted() {
  if (sfx_audio && sound) sound->PlayOneShotSound(sfx_audio);
}

Promise<> SalonDryerMountPlayer::OnUnMounted(Weak<SceneObject> mountPoint) {
  if (sfx_audio && sound) sound->StopFaded(sfx_audio, 1);
  return MountPlayer::OnUnMounted(mountPoint);
}

}  // namespace pelluna
