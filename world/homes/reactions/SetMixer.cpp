/*
 * Assigns mixer groups to audio sources as they are created, and can start one of them once
 * loading is over. The derived class routes first and then picks one of two ways to play: from
 * Start if no loading screen is up, or from the notification that the screen has finished.
 * AutoPlay cuts the wait short.
 */
#include "world/homes/reactions/SetMixer.h"

#include <utility>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/sound/AudioMixerController.h"
#include "engine/audio/AudioSource.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {

PELLUNA_COMPONENT(SetMixer);
PELLUNA_COMPONENT(SetMixerAndPlayOnLoadComplete);

void SetMixer::Describe(Type<SetMixer>& type) {
  using Self = SetMixer;
  type.Field("channel", &Self::channel);
}

void SetMixer::OnCreate() {
  // Valid channels run from 0 to NOTIFICATION_MIXER inclusive; for any other number the sources
  // keep the group they have. The test must come before the cast to MixerChannel.
  if (channel < 0 || channel > AudioMixerController::NOTIFICATION_MIXER) return;
  for (const auto& source : GetComponents<AudioSource>())
    source->SetGroup(AudioMixerController::GetMixer(static_cast<MixerChannel>(channel)));
}

void SetMixerAndPlayOnLoadComplete::Describe(Type<SetMixerAndPlayOnLoadComplete>& type) {
  using Self = SetMixerAndPlayOnLoadComplete;
  type.Field("source", &Self::source).Field("autoPlay", &Self::autoPlay);
  type.Field("loop", &Self::loop).Operation("AutoPlay", &Self::AutoPlay);
}

void SetMixerAndPlayOnLoadComplete::OnCreate() {
  SetMixer::OnCreate();
  // Without autoPlay nothing is scheduled, and the source waits for a call of AutoPlay.
  if (!autoPlay) return;
  // What is made once the place is in, such as a clock that has just been hung up, hears no end of loading.
  playsAtStart = !LoadingScreenManager::Current();
  if (!playsAtStart)
    NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                           {this, &SetMixerAndPlayOnLoadComplete::Play});
}

void SetMixerAndPlayOnLoadComplete::Start() {
  // The flag is cleared as it is read, so it can start the source only once.
  if (std::exchange(playsAtStart, false)) Play();
}

void SetMixerAndPlayOnLoadComplete::StopListening() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
}

void SetMixerAndPlayOnLoadComplete::AutoPlay() {
  // Listening ends first, so that a loading screen finishing later does not start the source
  // again.
  StopListening();
  Play();
}

void SetMixerAndPlayOnLoadComplete::Play(bool) {
  if (!source) return;
  source->SetLoop(loop);
  source->Play();
}

}  // namespace pelluna
