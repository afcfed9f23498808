/*
 * Moves every playing clip along by real time, and lets the sound device follow. Playing makes a
 * Voice and enlists its source; the late update then advances the voices of the enlisted sources
 * and drops sources with nothing left to do. An OpenAL channel is made only while advancing, so
 * positions and endings come out the same when the output is closed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/collections/List.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

constexpr float kHighestPitch = 8;

/// Only sources with something to play cost time in a frame.
List<Weak<AudioSource>> sounding;

const bool kReset = World::AddReset([] { sounding.Clear(); });

// The comparison is false for NaN, which therefore becomes 0 as negative values do.
float Limited(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

}  // namespace

PELLUNA_COMPONENT(AudioSource);

const bool AudioSource::kSystem = World::AddSystem(Phase::LateUpdate, "sound", &AdvanceAll);

void AudioSource::Describe(Type<AudioSource>& type) {
  using Self = AudioSource;
  // Clip, volume and pitch go through their setters, which keep the limits and stop the old clip;
  // fields are written directly.
  type.Property("clip", &Self::Clip, &Self::SetClip).Field("group", &Self::group).Field("range", &Self::range);
  type.Property("volume", &Self::Volume, &Self::SetVolume).Property("pitch", &Self::Pitch, &Self::SetPitch);
  type.Field("loop", &Self::loop).Field("muted", &Self::muted).Field("playOnEnable", &Self::playOnEnable);
  type.Operation("Play", &Self::Play).Operation("Stop", &Self::Stop);
  type.Operation("Pause", &Self::Pause).Operation("Resume", &Self::Resume).Operation("SetVolume", &Self::SetVolume);
}

void AudioSource::SetClip(const Ref<AudioClip>& value) {
  if (value == clip) return;
  clip = value;
  // One-shots hold their own clips and play on.
  main.reset();
  startPosition = 0;
}

void AudioSource::SetVolume(float value) { volume = Limited(value, 1); }
void AudioSource::SetPitch(float value) { pitch = Limited(value, kHighestPitch); }

void AudioSource::PlayDelayed(float seconds) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Replacing the voice also ends its channel, so playing again restarts the clip. The start
  // position is used up: the next Play begins at 0.
  main = Voice{.clip = clip, .position = std::exchange(startPosition, 0), .delay = std::max(seconds, 0.0f)};
  Enlist();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
  if (!shot || !IsActiveAndEnabled()) return;
  // Every shot gets a voice of its own, so the same clip can overlap itself. The scale has no
  // upper limit.
  oneShots.push_back({.clip = shot, .volumeScale = std::max(volumeScale, 0.0f)});
  Enlist();
}

void AudioSource::Stop() {
  main.reset();
  oneShots.clear();
  startPosition = 0;
  paused = false;
}

std::vector<Ref<AudioClip>> AudioSource::OneShotClips() const {
  std::vector<Ref<AudioClip>> clips;
  for (const Voice& shot : oneShots) clips.push_back(shot.clip);
  return clips;
}

// With nothing playing this has no effect. The channels fall silent at the next advance.
void AudioSource::Pause() { paused = main || !oneShots.empty(); }

void AudioSource::SetPosition(float seconds) {
  seconds = Limited(seconds, clip ? clip->Length() : 0);
  if (main) {
    main->position = seconds;
    // Advance makes a new channel at the new position.
    main->channel.reset();
  } else {
    startPosition = seconds;
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Enlist() {
  // Starting any sound also resumes the others that were paused on this source.
  paused = false;
  if (!sounding.Contains(this)) sounding.Add(this);
}

void AudioSource::AdvanceAll() {
  // Dead sources leave the list here, so the loop below can follow each reference. Paused ones
  // stay, to keep their clocks current.
  sounding.RemoveAll(
      [](const Weak<AudioSource>& source) { return !source || (!source->paused && !source->IsPlaying()); });
  for (const Weak<AudioSource>& source : sounding) source->Advance();
}

void AudioSource::Advance() {
  if (main && !Advance(*main, loop)) main.reset();
  for (auto shot = oneShots.begin(); shot != oneShots.end();) {
    shot = Advance(*shot, false) ? shot + 1 : oneShots.erase(shot);
  }
}

bool AudioSource::Advance(Voice& voice, bool looping) {
  // The clock moves on even while paused; otherwise the whole pause would be added to the position
  // on resuming.
  const double elapsed = Time::PreciseReal() - std::exchange(voice.clock, Time::PreciseReal());
  if (paused || pitch == 0) {
    voice.channel.reset();
    return true;
  }

  const bool starting = voice.position == 0;
  // Only time left over from the delay moves the clip. With 0.5 s to wait, a frame of 0.6 s and
  // pitch 2, the position becomes 0.2.
  const double waited = std::min(elapsed, voice.delay);
  voice.delay -= waited;
  if (voice.delay > 0) return true;
  voice.position += (elapsed - waited) * pitch;

  const double length = voice.clip->Length();
  // An empty clip cannot loop, since fmod by 0 gives NaN.
  looping = looping && length > 0;
  if (looping) voice.position = std::fmod(voice.position, length);
  const bool ended = !looping && Time::HasReached(voice.position, length);

  const AudioChannel::Settings settings = {Gain() * voice.volumeScale, pitch, looping};
  if (voice.channel) {
    // A clip shorter than its first frame has started and ended at once; it still gets a channel
    // below, which LetFinish then keeps until it is heard.
    voice.channel->Apply(settings);
  } else if (AudioOutput::IsOpen() && (starting || !ended)) {
    // A sound is heard from its first sample even when its first frame was a long one.
    voice.channel =
        std::make_unique<AudioChannel>(*voice.clip, starting ? 0 : static_cast<float>(voice.position), settings);
  }
  if (ended) AudioChannel::LetFinish(std::move(voice.channel));
  return !ended;
}

float AudioSource::Gain() const {
  if (muted) return 0;
  float gain = volume * AudioMixer::GainOf(group) * AudioMixer::ListenerVolume();
  if (const Weak<AudioListener> listener = AudioListener::Current(); listener && range > 0) {
    // Fades in a straight line: with range 10, a listener 4 away hears 0.6, and one beyond 10
    // hears nothing.
    gain *= Limited(1 - Vector3::Distance(Object()->Position(), listener->Object()->Position()) / range, 1);
  }
  return gain;
}

}  // namespace pelluna
