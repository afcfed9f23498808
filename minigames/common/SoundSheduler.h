#pragma once

#include <vector>

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

class AudioSource;

/// Plays the audio sources on and below its object by the names of their clips.
class SoundSheduler : public Component {
 public:
  void OnCreate() override;

  /// Starts the first source with that clip. None when there is no such source.
  virtual Weak<AudioSource> PlaySound(const String& soundName, float volume = 1);
  Weak<AudioSource> PlayMusic(const String& soundName, float volume = 1);
  /// Stops every source with that clip, and its fade.
  virtual void StopSound(const String& soundName);
  void StopAllSounds();
  /// One fade runs at a time: a new one replaces a fade of the same sound, and is dropped during any other.
  void LerpVolume(const Weak<AudioSource>& source, float from, float to, float duration,
                  CallbackDelegate<> onFinish = {});

 protected:
  /// In hierarchy order.
  std::vector<Weak<AudioSource>> SourcesOf(const String& soundName) const;

 private:
  Routine VolumeLerpRoutine(Weak<AudioSource> source, float from, float to, float duration,
                            CallbackDelegate<> onFinish);
  void CancelFade();

  std::vector<Weak<AudioSource>> sources;
  String lerpSoundName;
  RoutineHandle volumeLerpCoroutine;
};

}  // namespace pelluna
