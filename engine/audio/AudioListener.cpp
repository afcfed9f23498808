/*
 * Keeps the enabled listeners in the order of enabling, so disabling the current one hands the
 * role back to the one before it.
 */
#include "engine/audio/AudioListener.h"

#include "core/collections/List.h"

namespace pelluna {
namespace {

List<Weak<AudioListener>> listeners;

}  // namespace

PELLUNA_COMPONENT(AudioListener);

Weak<AudioListener> AudioListener::Current() { return listeners.LastOrDefault(); }
void AudioListener::OnEnable() { listeners.Add(this); }
void AudioListener::OnDisable() { listeners.Remove(this); }

}  // namespace pelluna
