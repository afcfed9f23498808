#pragma once

#include <vector>

#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/AudioMixerController.h"
#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelluna {

class AudioSource;
class PlxAsset;

/// Plays the client's sound: a place's music and ambience, built-in clips by their resource path, and the sources of
/// other components, whose normal volume it remembers across fades.
class MusicController : public Component, public ISingleton {
 public:
  using SourceCallback = CallbackDelegate<Weak<AudioSource>>;

  static void Describe(Type<MusicController>& type);

  /// Plays a built-in clip on the effects channel, if there is a controller.
  static void PlayEffect(const String& name);

  /// Ten sources take turns, so the eleventh sound cuts off the first. None for an empty name.
  Weak<AudioSource> PlayOneShotSound(const String& name, MixerChannel channel = MixerChannel::SFX_MIXER);
  void PlayFadedOneShotSound(const String& name, float duration, MixerChannel channel = MixerChannel::SFX_MIXER);
  Weak<AudioSource> GetOneShotSource(const String& name) const;
  void StopSFX(const String& name);

  void PlaySoundLoop(const String& name, MixerChannel channel = MixerChannel::SFX_MIXER);
  Weak<AudioSource> GetLoopSource(const String& name) const;
  void StopLoop(const String& name);
  void StopLoopFaded(const String& name, float duration);
  void CleanLoops();

  // The sources of other components. Only one that was played through the controller can be faded.

  Weak<AudioSource> PlayOneShotSound(const Weak<AudioSource>& source, MixerChannel channel = MixerChannel::SFX_MIXER);
  /// Always on the effects channel.
  void PlayFadedOneShotSound(const Weak<AudioSource>& source, float duration,
                             MixerChannel channel = MixerChannel::SFX_MIXER);
  void PlaySoundLoop(const Weak<AudioSource>& source, MixerChannel channel = MixerChannel::SFX_MIXER);
  /// When the fade ends, the source has its normal volume again.
  void FadeAudioSource(const Weak<AudioSource>& source, float targetVolume, float duration,
                       const SourceCallback& onFinish = {});
  void StopFaded(const Weak<AudioSource>& source, float duration, const SourceCallback& onFinish = {});
  /// Ends its fade, restores its volume and forgets it. False if it was not known.
  bool StopFade(const Weak<AudioSource>& source, bool stopAudio);
  void StopAudioSource(const Weak<AudioSource>& source) { StopFade(source, true); }

  /// Each asset is a template whose source holds the clip; the last to arrive stays.
  void PlayBGM(const List<Ref<PlxAsset>>& assets);
  void PlayAmbient(const List<Ref<PlxAsset>>& assets);
  void SwapMusic(const Weak<AudioSource>& nextMusic, const Ref<PlxAsset>& newMusicAsset) {
    Swap(music, nextMusic, newMusicAsset);
  }
  void SwapAmbient(const Weak<AudioSource>& next, const Ref<PlxAsset>& newAmbientAsset) {
    Swap(ambient, next, newAmbientAsset);
  }

  void StopAllSound();
  void FadeGlobalOut() { FadeGlobalSound(0); }
  void FadeGlobalIn() { FadeGlobalSound(1); }

  void Register() override;
  void Unregister() override;
  void OnCreate() override;
  void Start() override { Register(); }
  /// The master volume outlives the registered controller: a load that a logout overtook would leave it silent.
  void OnDestroy() override;

 private:
  struct ExternalAudioSource {
    void Clear() const;

    Weak<AudioSource> audio;
    RoutineHandle fade;
    float defaultVolume = 1;
  };

  /// The music or the ambience.
  struct Backdrop {
    Weak<AudioSource> source;
    Ref<PlxAsset> asset;
  };

  void Remember(const Weak<AudioSource>& source, const RoutineHandle& fade = nullptr);
  Routine FadeAudioSourceRoutine(Weak<AudioSource> source, float targetVolume, float duration, SourceCallback onFinish);
  void RemoveLoop(const Weak<AudioSource>& source);
  Promise<> LoadBackdrop(Backdrop MusicController::* backdrop, Ref<PlxAsset> asset);
  void Swap(Backdrop& backdrop, const Weak<AudioSource>& next, const Ref<PlxAsset>& asset);
  void Release(Backdrop& backdrop);
  void FadeGlobalSound(float targetVolume);

  Weak<SceneObject> loopingSoundsHolder;
  std::vector<Weak<AudioSource>> oneShotPool;
  size_t poolIndex = 0;
  std::vector<Weak<AudioSource>> loopingSoundList;
  std::vector<ExternalAudioSource> externalSoundList;
  Backdrop music;
  Backdrop ambient;
  Tween globalFader;
};

}  // namespace pelluna
