/*
 * Plays and stops named sounds behind two gates. The switch for the theme or the effects decides
 * whether a caller gets a source, and the stored setting decides whether that source is heard.
 * Stopping is immediate for a source that plays once, while a looping one is handed to a routine
 * that lowers it frame by frame.
 */
#include "minigames/fruzzle/SoundSheduler.h"

#include "core/diagnostics/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna::Fruzzle {

namespace {

constexpr const char* kSoundStateKey = "soundsEnabled";

}  // namespace

PELLUNA_COMPONENT(SoundSheduler);

void SoundSheduler::Describe(Type<SoundSheduler>& type) {
  type.Operation("SetSoundsState", &SoundSheduler::SetSoundsState);
}

Weak<AudioSource> SoundSheduler::PlaySound(const String& soundName, float volume) {
  const auto found = SourcesOf(soundName);
  // Null means an unknown name or a switch that is off, so callers must check the result.
  if (found.empty() || !(soundName == kTheme ? musicSetting : soundSetting)) return nullptr;
  const Weak<AudioSource>& source = found.front();
  source->SetVolume(volume);
  source->SetLoop(false);
  if (SoundsEnabled()) source->Play();
  return source;
}

void SoundSheduler::StopSound(const String& soundName) {
  for (const Weak<AudioSource>& source : SourcesOf(soundName)) {
    if (source->Loop()) {
      StartRoutine(FadeSound(0, source, 2));
    } else {
      source->Stop();
    }
  }
}

Routine SoundSheduler::FadeSound(float targetVolume, Weak<AudioSource> source, float fadeTime) {
  const float startVolume = source->Volume();
  // The source can be destroyed between two frames, so it is tested again before each step.
  while (source && source->Volume() != targetVolume) {
    const float step = Time::Delta() / fadeTime;
    const bool falling = targetVolume < source->Volume();
    if (falling) Log::Debug("startV {} dt {} fadeTime {} eq {}", startVolume, Time::Delta(), fadeTime, step);
    const float volume = source->Volume() + (falling ? -step : step);
    // Close to the target the volume snaps to it, which ends the loop. Fading to 0 in 2 seconds
    // with frames of 0.1, each step takes off 0.05, and a result of 0.07 becomes 0.
    source->SetVolume(volume - targetVolume <= 0.1f ? targetVolume : volume);
    co_await NextFrame();
  }
}

// A player who has never changed the setting has sound.
bool SoundSheduler::SoundsEnabled() { return StoredSettings::GetInt(kSoundStateKey, 1) == 1; }

void SoundSheduler::SetSoundsState(bool enabled) {
  StoredSettings::SetInt(kSoundStateKey, enabled ? 1 : 0);
  if (!enabled) StopAllSounds();
  // Raised last, so that listeners read the new setting.
  OnSoundStateChange.Raise();
}

void SoundSheduler::TurnOnSound() { AudioMixer::SetListenerVolume(1); }

void SoundSheduler::TurnOffSound() { AudioMixer::SetListenerVolume(0); }

}  // namespace pelluna::Fruzzle
