/*
 * Plays sound through sources that it creates itself (a pool for one-shots, one object per named
 * loop, and two backdrops fed by downloads) and through sources that other components own.
 * Built-in sounds are found again by the name that PlayBuiltIn gives their clip. Fades of outside
 * sources rest on externalSoundList, whose entries hold a source, its fade if one runs, and its
 * normal volume. StopFade has to drop an old entry before Remember reads the volume, or a
 * half-faded level would pass for the normal one. OnCreate builds the sources that the other
 * methods need, and Start registers the controller for lookup.
 */
#include "client/shell/sound/MusicController.h"

#include <algorithm>
#include <utility>

#include "client/shell/assets/DownloadManager.h"
#include "core/async/Reason.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

constexpr int kPoolSize = 10;
constexpr float kGlobalFadeSeconds = 0.25f;

// Sets the loop flag on each use, because a source that was last played as a loop would otherwise
// repeat when it is played once.
void Route(const Weak<AudioSource>& source, MixerChannel channel, bool loop) {
  source->SetGroup(AudioMixerController::GetMixer(channel));
  source->SetLoop(loop);
}

// Gives the source an object of its own, so that RemoveLoop can destroy that object without
// touching another sound.
Weak<AudioSource> CreateLoopingSource(const String& name, const Weak<SceneObject>& parent, MixerChannel channel) {
  const auto source = SceneObject::Create(name, parent)->AddComponent<AudioSource>();
  Route(source, channel, true);
  return source;
}

void PlayBuiltIn(const Weak<AudioSource>& source, const String& name) {
  const auto clip = Resources::Load<AudioClip>(name.View());
  // The clip is named after its resource path, which is what FindByClip compares with.
  if (clip) clip->SetName(name);
  source->SetClip(clip);
  source->SetVolume(1);
  // If the clip did not load, the source is left silent with no clip, and lookups by name pass
  // over it.
  if (clip) source->Play();
}

Weak<AudioSource> FindByClip(const std::vector<Weak<AudioSource>>& sources, const String& name) {
  for (const Weak<AudioSource>& source : sources) {
    if (source && source->Clip() && source->Clip()->Name() == name) return source;
  }
  return nullptr;
}

}  // namespace

PELLUNA_COMPONENT(MusicController);

void MusicController::Describe(Type<MusicController>& type) {
  type.Operation("PlayBGM", &MusicController::PlayBGM).Operation("PlayAmbient", &MusicController::PlayAmbient);
}

void MusicController::Register() { SingletonRegistry::Register(this); }

void MusicController::Unregister() { SingletonRegistry::UnRegister(this); }

void MusicController::OnCreate() {
  const auto soundHolder = SceneObject::Create("Sound", Object());
  music.source = CreateLoopingSource("BGM", soundHolder, MixerChannel::MUSIC_MIXER);
  ambient.source = CreateLoopingSource("Ambient", soundHolder, MixerChannel::AMBIENT_MIXER);
  loopingSoundsHolder = SceneObject::Create("LoopingSounds", soundHolder);
  const auto pool = SceneObject::Create("AudioSourcePool", soundHolder);
  // The pooled sources share one object and are reused, not destroyed one by one.
  for (int i = 0; i < kPoolSize; ++i) oneShotPool.push_back(pool->AddComponent<AudioSource>());
}

void MusicController::PlayEffect(const String& name) {
  if (const auto controller = SingletonRegistry::Lookup<MusicController>()) controller->PlayOneShotSound(name);
}

Weak<AudioSource> MusicController::PlayOneShotSound(const String& name, MixerChannel channel) {
  if (name.IsEmpty()) return nullptr;
  const Weak<AudioSource> source = oneShotPool[poolIndex];
  // Wraps around at the end of the pool: after index 9 comes (9 + 1) % 10 = 0. An empty name has
  // returned above and uses up no turn.
  poolIndex = (poolIndex + 1) % oneShotPool.size();
  // A pooled source may still be fading from PlayFadedOneShotSound. Ending that fade here keeps it
  // from turning down the new sound.
  StopFade(source, false);
  Route(source, channel, false);
  PlayBuiltIn(source, name);
  return source;
}

void MusicController::PlayFadedOneShotSound(const String& name, float duration, MixerChannel channel) {
  // The source overload plays the pooled source again and remembers it, which FadeAudioSource
  // requires.
  PlayFadedOneShotSound(PlayOneShotSound(name), duration, channel);
}

Weak<AudioSource> MusicController::GetOneShotSource(const String& name) const { return FindByClip(oneShotPool, name); }

void MusicController::StopSFX(const String& name) {
  if (const auto source = GetOneShotSource(name)) {
    source->Stop();
    // Without its clip the source no longer matches the name. A sound that simply ran out keeps
    // its clip, and can be found until its source is reused.
    source->SetClip(nullptr);
  }
}

void MusicController::PlaySoundLoop(const String& name, MixerChannel channel) {
  loopingSoundList.push_back(CreateLoopingSource(name, loopingSoundsHolder, channel));
  PlayBuiltIn(loopingSoundList.back(), name);
}

Weak<AudioSource> MusicController::GetLoopSource(const String& name) const {
  return FindByClip(loopingSoundList, name);
}

void MusicController::StopLoop(const String& name) { RemoveLoop(GetLoopSource(name)); }

void MusicController::StopLoopFaded(const String& name, float duration) {
  if (const auto source = GetLoopSource(name))
    StartRoutine(FadeAudioSourceRoutine(source, 0, duration, {this, &MusicController::RemoveLoop}));
}

void MusicController::RemoveLoop(const Weak<AudioSource>& source) {
  if (!source) return;
  source->Stop();
  source->SetClip(nullptr);
  Destroy(source->Object());
  std::erase(loopingSoundList, source);
}

void MusicController::CleanLoops() {
  // The list is emptied before the walk because RemoveLoop erases from it, which would invalidate
  // the iteration.
  for (const Weak<AudioSource>& source : std::exchange(loopingSoundList, {})) RemoveLoop(source);
}

Weak<AudioSource> MusicController::PlayOneShotSound(const Weak<AudioSource>& source, MixerChannel channel) {
  if (!source) return nullptr;
  // Also puts the normal volume back, so that Remember does not record a level from the middle of
  // a fade.
  StopFade(source, true);
  Remember(source);
  Route(source, channel, false);
  source->Play();
  return source;
}

void MusicController::PlayFadedOneShotSound(const Weak<AudioSource>& source, float duration, MixerChannel) {
  StopFaded(PlayOneShotSound(source), duration);
}

void MusicController::PlaySoundLoop(const Weak<AudioSource>& source, MixerChannel channel) {
  if (!source) return;
  StopFade(source, false);
  Route(source, channel, true);
  // A source that is already playing goes on from where it is, with its new channel and loop flag.
  if (!source->IsPlaying()) source->Play();
  Remember(source);
}

// Takes the source's present volume as its normal one, so callers first end any fade with
// StopFade. That also removes the old entry and keeps one entry per source. Entries whose source
// has been destroyed are dropped on the way.
void MusicController::Remember(const Weak<AudioSource>& source, const RoutineHandle& fade) {
  std::erase_if(externalSoundList, [](const ExternalAudioSource& entry) { return !entry.audio; });
  externalSoundList.push_back({source, fade, source->Volume()});
}

void MusicController::FadeAudioSource(const Weak<AudioSource>& source, float targetVolume, float duration,
                                      const SourceCallback& onFinish) {
  // Restores the volume before the new fade begins: a source of normal volume 0.8 that has faded
  // to 0.4 starts again from 0.8, and 0.8 is remembered. An unknown source is not faded, and
  // onFinish is not called.
  if (StopFade(source, false))
    Remember(source, StartRoutine(FadeAudioSourceRoutine(source, targetVolume, duration, onFinish)));
}

void MusicController::StopFaded(const Weak<AudioSource>& source, float duration, const SourceCallback& onFinish) {
  FadeAudioSource(source, 0, duration, {this, [this, source, onFinish] {
                                          // The routine has already removed the entry and restored
                                          // the volume by now, so this call only stops the sound.
                                          StopFade(source, true);
                                          onFinish.InvokeGuarded(source);
                                        }});
}

bool MusicController::StopFade(const Weak<AudioSource>& source, bool stopAudio) {
  if (!source) return false;
  // Comes before the lookup, so that a source without an entry is stopped too. StopFaded relies on
  // this.
  if (stopAudio) source->Stop();
  const auto entry = std::ranges::find(externalSoundList, source, &ExternalAudioSource::audio);
  if (entry == externalSoundList.end()) return false;
  entry->Clear();
  externalSoundList.erase(entry);
  return true;
}

void MusicController::ExternalAudioSource::Clear() const {
  fade.Stop();
  if (audio) audio->SetVolume(defaultVolume);
}

// Moves the volume a step per frame and serves both remembered sources and named loops. It
// finishes early, still calling onFinish, if the source is destroyed, stops or gets another clip.
// A source with no clip at the start ends it without the callback.
Routine MusicController::FadeAudioSourceRoutine(Weak<AudioSource> source, float targetVolume, float duration,
                                                SourceCallback onFinish) {
  // Waiting first leaves the volume alone until Remember has recorded it and stored the handle of
  // this routine.
  co_await FrameEnd();
  if (!source || !source->Clip()) co_return;
  const Ref<AudioClip> clip = source->Clip();
  const float startVolume = source->Volume();
  float progress = 0;
  while (progress < 1 && source && source->Clip() == clip && source->IsPlaying()) {
    // From 0.8 to 0 in 0.5 seconds, a frame of 0.1 seconds gives progress 0.2 and volume 0.64. A
    // duration of 0 or less jumps to the target and avoids the division.
    progress = duration > 0 ? Math::Clamp01(progress + Time::Delta() / duration) : 1;
    source->SetVolume(Math::Lerp(startVolume, targetVolume, progress));
    co_await FrameEnd();
  }
  // Does nothing for a named loop, which has no entry; its volume stays at the target until the
  // callback removes it.
  StopFade(source, false);
  onFinish.InvokeGuarded(source);
}

void MusicController::PlayBGM(const List<Ref<PlxAsset>>& assets) {
  for (const Ref<PlxAsset>& asset : assets) LoadBackdrop(&MusicController::music, asset);
}

void MusicController::PlayAmbient(const List<Ref<PlxAsset>>& assets) {
  for (const Ref<PlxAsset>& asset : assets) LoadBackdrop(&MusicController::ambient, asset);
}

// Takes the asset by value, so that the coroutine keeps its own reference while it waits. If
// loading is rejected, Swap is not reached and the current backdrop plays on.
Promise<> MusicController::LoadBackdrop(Backdrop MusicController::* backdrop, Ref<PlxAsset> asset) {
  try {
    const Ref<Template> holder = co_await DownloadManager::LoadAsset<Template>(asset);
    Swap(this->*backdrop, holder->GetComponent<AudioSource>(), asset);
  } catch (const Rejected&) {
    Log::Error("Cannot load sound asset : {}", asset->resName);
  }
}

void MusicController::Swap(Backdrop& backdrop, const Weak<AudioSource>& next, const Ref<PlxAsset>& asset) {
  // Holds the new clip before the old asset is given back.
  const Ref<AudioClip> clip = next->Clip();
  Release(backdrop);
  backdrop.asset = asset;
  backdrop.source->SetClip(clip);
  backdrop.source->Play();
}

void MusicController::Release(Backdrop& backdrop) {
  // Clearing the field first means that a second call finds nothing and cannot release the same
  // asset twice.
  const Ref<PlxAsset> asset = std::exchange(backdrop.asset, nullptr);
  if (!asset) return;
  backdrop.source->Stop();
  backdrop.source->SetClip(nullptr);
  DownloadManager::ReleaseResource(asset->cdnId);
}

void MusicController::StopAllSound() {
  for (const Weak<AudioSource>& source : oneShotPool) source->Stop();
  // Moves the entries out, so that all outside sources are forgotten. They are stopped before
  // Clear ends their fades and restores their volume, so the restored level is not heard.
  for (const ExternalAudioSource& entry : std::exchange(externalSoundList, {})) {
    if (entry.audio) entry.audio->Stop();
    entry.Clear();
  }
  Release(music);
  Release(ambient);
  CleanLoops();
}

void MusicController::OnDestroy() {
  // Has to be asked before Unregister. A controller that is not the registered one must leave the
  // listener volume to the one that is.
  const bool wasTheOne = SingletonRegistry::Lookup<MusicController>().Get() == this;
  Unregister();
  if (!wasTheOne) return;
  globalFader.Cancel();
  AudioMixer::SetListenerVolume(1);
}

void MusicController::FadeGlobalSound(float targetVolume) {
  // A fade in the other direction may be running. The new one starts from the level reached, for
  // example from 0.4 up to 1, so there is no jump.
  globalFader.Cancel();
  globalFader =
      Tween::Value(this, AudioMixer::ListenerVolume(), targetVolume, kGlobalFadeSeconds, &AudioMixer::SetListenerVolume)
          .Unscaled();
}

}  // namespace pelluna
