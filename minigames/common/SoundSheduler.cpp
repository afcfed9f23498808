#include "minigames/common/SoundSheduler.h"

#include "core/math/Math.h"
#include "engine/audio/AudioSource.h"

namespace pelluna {

PELLUNA_COMPONENT(SoundSheduler);

void SoundSheduler::OnCreate() { sources = FindAllInChildren<AudioSource>(); }

std::vector<Weak<AudioSource>> SoundSheduler::SourcesOf(const String& soundName) const {
  std::vector<Weak<AudioSource>> found;
  for (const Weak<AudioSource>& source : sources) {
    if (source && source->Clip() && source->Clip()->Name() == soundName) found.push_back(source);
  }
  return found;
}

Weak<AudioSource> SoundSheduler::PlaySound(const String& soundName, float volume) {
  const auto found = SourcesOf(soundName);
  if (found.empty()) return nullptr;
  found.front()->SetVolume(volume);
  found.front()->Play();
  return found.front();
}

Weak<AudioSource> SoundSheduler::PlayMusic(const String& soundName, float volume) {
  const Weak<AudioSource> source = PlaySound(soundName, volume);
  if (source) source->SetLoop(true);
  return source;
}

void SoundSheduler::StopSound(const String& soundName) {
  if (lerpSoundName == soundName) CancelFade();
  for (const Weak<AudioSource>& source : SourcesOf(soundName)) source->Stop();
}

void SoundSheduler::StopAllSounds() {
  CancelFade();
  for (const Weak<AudioSource>& source : sources) {
    if (source && source->Clip()) source->Stop();
  }
}

void SoundSheduler::LerpVolume(const Weak<AudioSource>& source, float from, float to, float duration,
                               CallbackDelegate<> onFinish) {
  if (!source || !source->Clip()) return;
  if (lerpSoundName == source->Clip()->Name()) CancelFade();
  if (volumeLerpCoroutine.IsRunning()) return;
  lerpSoundName = source->Clip()->Name();
  volumeLerpCoroutine = StartRoutine(VolumeLerpRoutine(source, from, to, duration, std::move(onFinish)));
}

Routine SoundSheduler::VolumeLerpRoutine(Weak<AudioSource> source, float from, float to, float duration,
                                         CallbackDelegate<> onFinish) {
  for (float progress = 0; progress < 1 && source;) {
    progress = duration > 0 ? Math::Clamp01(progress + Time::Delta() / duration) : 1;
    source->SetVolume(from + (to - from) * progress);
    co_await NextFrame();
  }
  if (onFinish) onFinish();
}

void SoundSheduler::CancelFade() {
  volumeLerpCoroutine.Stop();
  volumeLerpCoroutine = {};
  lerpSoundName = {};
}

}  // namespace pelluna
