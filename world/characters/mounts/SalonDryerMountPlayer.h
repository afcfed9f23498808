#pragma once

#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

class AudioSource;
class MusicController;

/// A salon's dryer, which hums while a pet sits under it.
class SalonDryerMountPlayer : public MountPlayer {
 public:
  void Start() override;
  Promise<> OnUnMounted(Weak<SceneObject> mountPoint) override;

 private:
  void MountPlayer_OnMounted();

  Weak<AudioSource> sfx_audio;
  Weak<MusicController> sound;
};

}  // namespace pelluna
