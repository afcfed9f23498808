/*
 * Plays, loops, fades and stops audio sources by name, among those gathered in OnCreate.
 * PlaySound, PlayMusic and the theme's repeats all start through Play, which asks the scene's
 * switches first and the stored ones after. Names started as music are remembered in
 * loopMusicSounds, so that SetMusicState and HearAll can bring them back. Fades of stopped loops
 * can run side by side, while LerpVolume allows a single one at a time. StartGame sets
 * musicSource, which Update then watches to repeat the theme until EndGame.
 */
#include "minigames/common/SoundSheduler.h"

#include <algorithm>

#include "core/diagnostics/Log.h"
#include "core/math/Math.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {

namespace {

constexpr const char* kSoundStateKey = "soundsEnabled";
constexpr const char* kMusicStateKey = "musicEnabled";
/// How near its target a fade jumps to it.
constexpr float kFaintestVolume = 0.1f;

}  // namespace

PELLUNA_COMPONENT(SoundSheduler);

void SoundSheduler::Describe(Type<SoundSheduler>& type) {
  using Self = SoundSheduler;
  type.Field("switches", &Self::switches).Field("startsWhenOff", &Self::startsWhenOff);
  type.Field("namedByObject", &Self::namedByObject).Field("reportsMissing", &Self::reportsMissing);
  type.Field("keepsLoops", &Self::keepsLoops).Field("loopFadeSeconds", &Self::loopFadeSeconds);
  type.Field("theme", &Self::theme).Field("opening", &Self::opening).Field("waitsForGame", &Self::waitsForGame);
  type.Field("endFadeSeconds", &Self::endFadeSeconds);
  type.Field("drivesListener", &Self::drivesListener);
  type.Operation("PlaySound", +[](Self& self, String soundName) { self.PlaySound(soundName); });
  type.Operation("SetSoundsState", &Self::SetSoundsState).Operation("SetMusicState", &Self::SetMusicState);
}

// The one place that fills the list, so a source added below the object later is not found by
// name.
void SoundSheduler::OnCreate() { sources = FindAllInChildren<AudioSource>(); }

// A value given to these switches before Start runs does not last.
void SoundSheduler::Start() { music = musicSetting = soundSetting = true; }

void SoundSheduler::Update() {
  if (drivesListener) AudioMixer::SetListenerVolume(music ? 1 : 0);
  if (gameStarted) RepeatTheme();
}

void SoundSheduler::OnDestroy() {
  // The world must not stay silent after the game.
  if (drivesListener) AudioMixer::SetListenerVolume(1);
}

// Playing

const String& SoundSheduler::NameOf(const AudioSource& source) const {
  // Without `namedByObject` the source must have a clip. Holds and LerpVolume check that before
  // they ask for the name.
  return namedByObject ? source.Object()->Name() : source.Clip()->Name();
}

bool SoundSheduler::Holds(const Weak<AudioSource>& source, const String& soundName) const {
  return source && source->Clip() && NameOf(*source) == soundName;
}

bool SoundSheduler::IsSoundPlaying(const String& soundName) const {
  return std::any_of(sources.begin(), sources.end(),
                     [&](const Weak<AudioSource>& s) { return Holds(s, soundName) && s->IsPlaying(); });
}

Weak<AudioSource> SoundSheduler::PlaySound(const String& soundName, float volume) {
  return Play(soundName, volume, false);
}

Weak<AudioSource> SoundSheduler::PlayMusic(const String& soundName, float volume) {
  return Play(soundName, volume, true);
}

Weak<AudioSource> SoundSheduler::Play(const String& soundName, float volume, bool asMusic) {
  if (waitsForGame && !gameStarted) return nullptr;
  // The scene's switches go by name, not by the way of starting: the theme asks `musicSetting`,
  // and another sound asks `soundSetting` even through PlayMusic. A refusal here returns null, so
  // a caller must test the result.
  if (!(soundName == theme ? musicSetting : soundSetting)) return nullptr;
  const auto found =
      std::find_if(sources.begin(), sources.end(), [&](const Weak<AudioSource>& s) { return Holds(s, soundName); });
  if (found == sources.end()) {
    if (reportsMissing) Log::Error("Can't find {} sound", soundName);
    return nullptr;
  }

  const Weak<AudioSource>& source = *found;
  // Remembered before the stored switch is asked, so that music refused now starts when the switch
  // comes on.
  if (asMusic && !loopMusicSounds.Contains(soundName)) loopMusicSounds.Add(soundName);
  // A fade still running from an earlier stop would pull the volume set below down again.
  StopFade(source);
  source->SetVolume(volume);
  // PlayMusic sets the loop in either case. PlaySound clears it only without `keepsLoops`, so a
  // source set up as a loop can go on looping.
  if (asMusic || !keepsLoops) source->SetLoop(asMusic);
  // The theme is music, however it was started.
  if (startsWhenOff || IsSwitchedOn(asMusic || (!theme.IsEmpty() && soundName == theme))) {
    source->Play();
  } else if (source->IsPlaying()) {
    // A loop that its switch faded out plays on silently; at full volume again it would be heard.
    source->Stop();
  }
  return source;
}

void SoundSheduler::StartGame() {
  gameStarted = true;
  musicSource = PlaySound(opening.IsEmpty() ? theme : opening);
}

void SoundSheduler::RepeatTheme() {
  // While the music switch is off the repeat waits, and it starts on a later frame once the switch
  // is on. A null `musicSource`, after a start that was refused or found nothing, ends the repeats
  // until the next StartGame.
  if (gameEnded || !musicSource || musicSource->IsPlaying() || !IsSwitchedOn(true)) return;
  musicSource = PlaySound(theme);
}

void SoundSheduler::EndGame() {
  // A theme that came back after the fade would play at full volume behind the end screen.
  gameEnded = true;
  StartRoutine(LowerVolumeOfBGMusic());
}

Routine SoundSheduler::LowerVolumeOfBGMusic() {
  // With 1.5 seconds, the volume after 0.75 is 1 - 0.75 / 1.5 = 0.5. With 0 seconds the loop has
  // no pass, which also keeps the division from zero.
  for (float t = 0; t < endFadeSeconds; t += Time::Delta()) {
    if (musicSource) musicSource->SetVolume(1 - t / endFadeSeconds);
    co_await NextFrame();
  }
}

// Stopping

void SoundSheduler::StopSound(const String& soundName, bool continueOnSoundEnable) {
  if (lerpSoundName == soundName) CancelLerp();
  // SetMusicState passes true, which keeps the name for the next time the switch comes on, and
  // leaves the list unchanged while that method walks it.
  if (!continueOnSoundEnable) loopMusicSounds.Remove(soundName);
  // A fade under way goes on beside the new one, as each call fades by itself.
  std::erase_if(fades, [](auto& fade) { return !fade.first || !fade.second.IsRunning(); });
  for (const Weak<AudioSource>& source : sources) {
    if (!Holds(source, soundName)) continue;
    // A loop stopped this way still counts as playing, so IsSoundPlaying goes on answering true
    // for it.
    if (source->Loop() && loopFadeSeconds > 0) {
      fades.emplace_back(source, StartRoutine(FadeSound(0, source, loopFadeSeconds)));
    } else {
      source->Stop();
    }
  }
}

void SoundSheduler::StopAllSounds() {
  // Only the lerp is cancelled and the sources stopped: the names in `loopMusicSounds` stay, so
  // that HearAll can start those loops again.
  CancelLerp();
  for (const Weak<AudioSource>& source : sources) {
    if (source && source->Clip()) source->Stop();
  }
}

void SoundSheduler::StopFade(const Weak<AudioSource>& source) {
  // Keeps only running fades of other sources that still exist. The rest are stopped and dropped
  // in the same pass, so finished ones do not pile up.
  std::erase_if(fades, [&](auto& fade) {
    if (fade.first && fade.first != source && fade.second.IsRunning()) return false;
    fade.second.Stop();
    return true;
  });
}

Routine SoundSheduler::FadeSound(float targetVolume, Weak<AudioSource> source, float fadeTime) {
  if (!source) co_return;
  const float startVolume = source->Volume();
  // The source is tested again after each wait, as it may have been destroyed in between.
  while (source && source->Volume() != targetVolume) {
    // With a `fadeTime` of 1 and frames of 0.32 seconds, a fade from 1 to 0 gives 0.68, 0.36 and
    // then 0, since 0.04 is near enough to jump.
    const float step = fadeTime > 0 ? Time::Delta() / fadeTime : Math::kInfinity;
    float volume = source->Volume();
    if (targetVolume < volume) {
      Log::Debug("startV {} dt {} fadeTime {} eq {}", startVolume, Time::Delta(), fadeTime, step);
      volume -= step;
    } else {
      volume += step;
    }
    // Within a tenth above the target it jumps there; a fade upward is never above it, so it arrives at once.
    if (volume - targetVolume <= kFaintestVolume) volume = targetVolume;
    source->SetVolume(volume);
    co_await NextFrame();
  }
}

void SoundSheduler::TurnOnSound() { AudioMixer::SetListenerVolume(1); }

void SoundSheduler::TurnOffSound() { AudioMixer::SetListenerVolume(0); }

// The stored switches

bool SoundSheduler::SoundsEnabled() { return StoredSettings::GetInt(kSoundStateKey, 1) == 1; }

// A switch that was never stored counts as on, as for the sounds.
bool SoundSheduler::MusicEnabled() { return StoredSettings::GetInt(kMusicStateKey, 1) == 1; }

bool SoundSheduler::IsSwitchedOn(bool asMusic) const {
  if (switches == Switches::None) return true;
  // Music has a switch of its own only with SoundsAndMusic. With Single, music and sounds both ask
  // the sounds switch.
  return asMusic && switches == Switches::SoundsAndMusic ? MusicEnabled() : SoundsEnabled();
}

// Asks for both kinds, so with SoundsAndMusic a single stored switch that is off makes the answer
// false.
bool SoundSheduler::IsHeard() const { return music && IsSwitchedOn(false) && IsSwitchedOn(true); }

void SoundSheduler::HearAll() {
  music = true;
  // No stored switch silences such a scene, so those that other games share are left as they are.
  if (switches == Switches::None) return;
  // Both, as a game with one switch for the two leaves them.
  if (!SoundsEnabled()) SetSoundsState(true);
  if (!MusicEnabled()) SetMusicState(true);
  // With Single, SetMusicState starts nothing, so the loops are started here. Those already
  // playing are passed over, or they would begin again. PlayMusic finds each name in the list and
  // adds none, so the list can be walked meanwhile.
  for (const String& soundName : loopMusicSounds) {
    if (!IsSoundPlaying(soundName)) PlayMusic(soundName);
  }
}

void SoundSheduler::SetSoundsState(bool enabled) {
  // Stored before the event is raised, so a listener that asks SoundsEnabled gets the new state.
  StoredSettings::SetInt(kSoundStateKey, enabled ? 1 : 0);
  if (!enabled && switches == Switches::Single) StopAllSounds();
  OnSoundStateChange.Raise();
}

void SoundSheduler::SetMusicState(bool enabled) {
  StoredSettings::SetInt(kMusicStateKey, enabled ? 1 : 0);
  // The value is stored for all games even so, but here no loop follows the music switch.
  if (switches != Switches::SoundsAndMusic) return;
  for (const String& soundName : loopMusicSounds) {
    if (enabled) {
      PlayMusic(soundName);
    } else {
      StopSound(soundName, true);
    }
  }
}

// Fades between two volumes

void SoundSheduler::LerpVolume(const Weak<AudioSource>& source, float from, float to, float duration,
                               CallbackDelegate<> onFinish) {
  if (!source || !source->Clip()) return;
  // The order matters: cancelling empties the handle, so the test below drops the new fade only
  // when one of another sound is running. A dropped fade never calls its `onFinish`.
  if (lerpSoundName == NameOf(*source)) CancelLerp();
  if (volumeLerpCoroutine.IsRunning()) return;
  lerpSoundName = NameOf(*source);
  volumeLerpCoroutine = StartRoutine(VolumeLerpRoutine(source, from, to, duration, std::move(onFinish)));
}

Routine SoundSheduler::VolumeLerpRoutine(Weak<AudioSource> source, float from, float to, float duration,
                                         CallbackDelegate<> onFinish) {
  for (float progress = 0; progress < 1 && source;) {
    // The clamp makes the last pass land on exactly 1, and so on `to`. From 0.2 to 1 in 2 seconds,
    // a first frame of 0.5 gives progress 0.25 and volume 0.4.
    progress = duration > 0 ? Math::Clamp01(progress + Time::Delta() / duration) : 1;
    source->SetVolume(from + (to - from) * progress);
    co_await NextFrame();
  }
  // Comes a frame after the last volume was set, and also when the source was destroyed midway.
  if (onFinish) onFinish();
}

// The routine is stopped before its end, so its `onFinish` is not called.
void SoundSheduler::CancelLerp() {
  volumeLerpCoroutine.Stop();
  volumeLerpCoroutine = {};
  lerpSoundName = {};
}

}  // namespace pelluna
