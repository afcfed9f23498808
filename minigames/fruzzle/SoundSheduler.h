#pragma once

#include "core/object/Event.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::Fruzzle {

inline constexpr const char* kTheme = "theme";

/// The game's sounds, behind a master switch and one each for the theme and the effects.
class SoundSheduler : public pelluna::SoundSheduler {
 public:
  static void Describe(Type<SoundSheduler>& type);
  void Start() override { music = musicSetting = soundSetting = true; }
  void Update() override { music ? TurnOnSound() : TurnOffSound(); }
  /// The world must not stay silent after the game.
  void OnDestroy() override { TurnOnSound(); }

  /// Never loops. Gives the source also when the stored setting keeps it silent.
  Weak<AudioSource> PlaySound(const String& soundName, float volume = 1) override;
  /// A source that loops fades out instead.
  void StopSound(const String& soundName) override;

  static bool SoundsEnabled();
  void SetSoundsState(bool enabled);

  bool music = true;
  bool musicSetting = true;
  bool soundSetting = true;
  Event<> OnSoundStateChange;

 private:
  static void TurnOnSound();
  static void TurnOffSound();
  Routine FadeSound(float targetVolume, Weak<AudioSource> source, float fadeTime);
};

}  // namespace pelluna::Fruzzle
