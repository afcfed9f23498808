/*
 * Converts linear volumes to mixer decibels and back, and on creation applies each channel's
 * stored volume, or 1 where none is stored.
 */
#include "client/shell/sound/AudioMixerController.h"

#include <cmath>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {
namespace {

constexpr float kDecibelsPerDoubling = 20;

}  // namespace

PELLUNA_COMPONENT(AudioMixerController);

void AudioMixerController::OnCreate() {
  for (const char* name : channelArray) SetMixerValue(name, StoredSettings::GetFloat(name, 1));
}

void AudioMixerController::SetMixerValue(const String& mixer, float value) {
  // A value of 1 gives 0 decibels, 0.5 gives -20 and 0.25 gives -40. The logarithm has no finite
  // result at 0, hence the silent level.
  AudioMixer::SetDecibels(mixer.View(),
                          value > 0 ? kDecibelsPerDoubling * std::log2(value) : AudioMixer::kSilentDecibels);
}

float AudioMixerController::GetMixerValue(const String& mixer) {
  const std::optional<float> decibels = AudioMixer::Decibels(mixer.View());
  return decibels ? std::exp2(*decibels / kDecibelsPerDoubling) : 0;
}

}  // namespace pelluna
