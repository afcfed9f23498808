/*
 * Plays a timeline by moving its time on, posing objects through a Rig, switching objects on and
 * off, starting sounds and sending the signals that fall due. `cuedUntil` marks how far events
 * have been collected, so that one frame takes up where the last one ended. Poses and activations
 * can run hooks that stop or replace the timeline, so the methods hold on to the one they began
 * with and compare it with the current one before going on.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>

#include "core/diagnostics/Log.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"

namespace pelluna {
namespace {

// A span ends just before its `to`, unless it reaches the timeline's end, where it stays on for a
// held last frame. With a span from 1 to 1.1 and a frame from 0.9 to 1.2, the object is on for
// that frame, as 0.9 lies before the start; the next frame, from 1.2, turns it off.
bool IsOn(const Timeline::Activation& activation, double from, double to, float length) {
  return std::any_of(activation.spans.begin(), activation.spans.end(), [&](const Timeline::Span& span) {
    if (!Time::HasReached(to, span.from)) return false;
    // A span that one long frame has passed over gets that frame: its object may be there to pause the timeline.
    return !Time::HasReached(to, span.to) || span.to >= length || !Time::HasReached(from, span.from);
  });
}

/// The events of the clips that play between two times, each with the path of its clip's object as its origin.
void CollectClipEvents(const Timeline& timeline, double from, double to, std::vector<Cue>& due) {
  for (const Timeline::Animation& animation : timeline.animations) {
    const size_t first = due.size();
    for (size_t index = 0; index < animation.clips.size(); ++index) {
      const auto& [start, fade, clip] = animation.clips[index];
      const double end =
          index + 1 < animation.clips.size() ? std::min<double>(to, animation.clips[index + 1].start) : to;
      // Times are passed relative to the clip's start, and a clip's share ends where the next one
      // begins. For clips at 2 and 5 and a frame from 4.9 to 5.1, the first is asked for 2.9 to 3
      // and the second for -0.1 to 0.1.
      if (end > from) CollectCues(clip->events, from - start, end - start, clip->loop ? clip->length : 0, due);
    }
    for (size_t index = first; index < due.size(); ++index) due[index].origin = animation.path;
  }
}

Weak<SceneObject> FindOrWarn(const Weak<SceneObject>& origin, const String& path, const Timeline& timeline) {
  const Weak<SceneObject> found = FindAnimated(origin, path);
  if (!found) Log::Warning("The timeline '{}' finds no '{}' under '{}'", timeline.Name(), path, origin->Path());
  return found;
}

}  // namespace

PELLUNA_COMPONENT(TimelinePlayer);

TimelinePlayer::TimelinePlayer() : Playback(Turn::Late), rig(New<Rig>()) {}

// Defined here, where Rig is a complete type; the header only declares it.
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  using Self = TimelinePlayer;
  type.Property("timeline", &Self::GetTimeline, &Self::SetTimeline)
      .Field("root", &Self::root)
      .Field("wrap", &Self::wrap);
  type.Field("playOnEnable", &Self::playOnEnable).Field("onFinished", &Self::onFinished);
  type.Operation("Play", Overload<>(&Self::Play)).Operation("Pause", &Self::Pause).Operation("Stop", &Self::Stop);
}

void TimelinePlayer::SetTimeline(const Ref<Timeline>& value) {
  // Playing the same timeline again thus goes on from the present position.
  if (value == timeline) return;
  Stop();
  timeline = value;
  // A new rig takes its rest poses afresh from the scene as it is now.
  rig = New<Rig>();
}

void TimelinePlayer::Play() { playing = static_cast<bool>(timeline); }

void TimelinePlayer::Play(const Ref<Timeline>& which) {
  SetTimeline(which);
  Play();
}

void TimelinePlayer::Pause() {
  playing = false;
  Silence();
}

void TimelinePlayer::Stop() {
  Pause();
  SetPosition(0);
  Unbind();
}

void TimelinePlayer::SetPosition(float seconds) {
  time = Math::Clamp(seconds, 0, Length());
  // A cue that lies exactly at the new position is still sent when playing goes on.
  cuedUntil = JustBefore(time);
  Silence();
}

void TimelinePlayer::Unbind() {
  animated.clear();
  activated.clear();
}

void TimelinePlayer::Evaluate() {
  // With `activated` emptied, each activation is written again, even if something else has
  // switched the object since.
  Unbind();
  if (timeline) Show(time, time);
}

void TimelinePlayer::OnEnable() {
  Playback::OnEnable();
  if (playOnEnable) Play();
}

void TimelinePlayer::Advance(float seconds) {
  if (!playing) return;
  const double length = timeline->length;
  const bool loops = wrap == TimelineWrap::Loop && length > 0;
  double before = time;
  time += seconds;
  const bool atEnd = !loops && Time::HasReached(time, length);
  if (atEnd) time = length;
  std::vector<Cue> due;
  // `time` is not wrapped yet, so signals are collected across the seam in one call. Clip events
  // need two: with a length of 10 and a step from 9.9 to 10.2, they are collected up to 10 here,
  // and from 0 to 0.2 after the wrap.
  CollectCues(timeline->signals, cuedUntil, time, loops ? length : 0, due);
  CollectClipEvents(*timeline, cuedUntil, std::min(time, length), due);
  if (loops && time >= length) {
    before = 0;
    time = std::fmod(time, length);
    // Without its voices, UpdateSounds can start the sounds again in the new round.
    Silence();
    CollectClipEvents(*timeline, JustBefore(0), time, due);
  }
  cuedUntil = time;

  // Hooks and signals may pause, stop or replace the timeline. It is finished before the last signals are sent,
  // so that they can start it again.
  const Ref<Timeline> shown = timeline;
  Show(before, time);
  // Tested after Show, because a hook may have paused, replaced or moved the timeline, and then it
  // has not finished.
  const bool finished = atEnd && wrap == TimelineWrap::None && playing && timeline == shown && time == length;
  if (finished) Stop();
  if (playing) UpdateSounds();
  for (const Cue& signal : due) signal.Call(Origin());
  if (finished) onFinished.Raise();
}

void TimelinePlayer::Show(double from, double to) {
  const Ref<Timeline> shown = timeline;
  ShowAnimations(*shown, to);
  // Writing the poses may already have replaced the timeline.
  if (timeline == shown && Origin()) ShowActivations(*shown, from, to);
}

void TimelinePlayer::ShowAnimations(const Timeline& shown, double at) {
  // Looked up once until the next Unbind, so a missing path does not warn in each frame.
  while (animated.size() < shown.animations.size()) {
    animated.push_back(FindOrWarn(Origin(), shown.animations[animated.size()].path, shown));
  }
  // Keeps the rig alive if a hook sets another timeline during Apply.
  const Ref<Rig> posed = rig;
  for (size_t track = 0; track < shown.animations.size(); ++track) {
    // From the latest clip that has started backward, for as long as fades leave weight over.
    float left = 1;
    const std::vector<Timeline::PlacedClip>& clips = shown.animations[track].clips;
    for (auto placed = clips.rbegin(); placed != clips.rend() && left > 0; ++placed) {
      if (!Time::HasReached(at, placed->start)) continue;
      const double played = std::max(at - placed->start, 0.0);
      // If the latest clip is 0.25 seconds into a fade of 1, it gets 0.25 and leaves 0.75 to the
      // one before, which takes all of that if its own fade is over. Weight left after the first
      // clip goes to the layers below or the rest pose.
      const float share = placed->fade > 0 ? Math::Clamp01(static_cast<float>(played) / placed->fade) : 1;
      posed->Add(placed->clip, animated[track], placed->clip->PlaceAt(played), left * share);
      left *= 1 - share;
    }
    // Each track is a layer, so a later track lies over an earlier one that animates the same
    // value.
    posed->EndLayer();
  }
  posed->Apply();
}

void TimelinePlayer::ShowActivations(const Timeline& shown, double from, double to) {
  const size_t count = shown.activations.size();
  activated.resize(count);
  // Only changes are written, so an object may switch itself off. A hook that stops the timeline ends the walk.
  for (size_t track = 0; track < count && activated.size() == count && timeline == &shown && Origin(); ++track) {
    const bool on = IsOn(shown.activations[track], from, to, shown.length);
    // An entry without a value equals neither true nor false, so the first pass writes both. It is
    // updated before SetActive, whose hooks may clear the list.
    if (std::exchange(activated[track], on) == on) continue;
    if (const Weak<SceneObject> object = FindOrWarn(Origin(), shown.activations[track].path, shown))
      object->SetActive(on);
  }
}

void TimelinePlayer::UpdateSounds() {
  voices.resize(timeline->sounds.size());
  for (size_t index = 0; index < voices.size(); ++index) {
    const Timeline::Sound& sound = timeline->sounds[index];
    const auto played = static_cast<float>(time - sound.start);
    // A sound that already has its voice is left alone. One that a pause has silenced starts again
    // at its proper offset, as long as its clip is not over.
    if (voices[index] || played < 0 || played >= sound.clip->Length()) continue;
    voices[index] = SceneObject::Create("Timeline sound", Object());
    const Weak<AudioSource> source = voices[index]->AddComponent<AudioSource>();
    source->SetClip(sound.clip);
    source->SetVolume(sound.volume);
    if (sound.group) source->SetGroup(sound.group);
    // A sound that has only just become due keeps its attack.
    if (played > Time::Delta()) source->SetPosition(played);
    source->Play();
  }
}

void TimelinePlayer::Silence() {
  // The list is emptied first, so that a call back into the player during the destruction finds no
  // voices.
  for (const Weak<SceneObject>& voice : std::exchange(voices, {})) DestroyNow(voice);
}

}  // namespace pelluna
