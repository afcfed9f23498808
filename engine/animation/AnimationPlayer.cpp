/*
 * Moves one clip's time forward, poses the objects through a rig and then calls the cues that were
 * passed. Play chooses the current clip, and Advance ends it at its length unless it loops. The
 * mark cuedUntil tells how far cues have been collected, so it has to move together with the time.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/Rig.h"

namespace pelluna {

PELLUNA_COMPONENT(AnimationPlayer);

AnimationPlayer::AnimationPlayer() : Playback(Turn::Early), rig(New<Rig>()) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
  using Self = AnimationPlayer;
  type.Field("clip", &Self::clip).Field("clips", &Self::clips).Field("playOnEnable", &Self::playOnEnable);
  type.Operation("Play", Overload<>(&Self::Play)).Operation("Play", Overload<const String&>(&Self::Play));
  type.Operation("Stop", &Self::Stop).Operation("Rewind", &Self::Rewind);
}

void AnimationPlayer::Play(const Ref<AnimationClip>& which) {
  if (!which || (playing && which == current)) return;
  current = which;
  playing = true;
  Rewind();
}

bool AnimationPlayer::Play(const String& name) {
  Ref<AnimationClip> found = clip && clip->Name() == name ? clip : nullptr;
  for (const Ref<AnimationClip>& candidate : clips) {
    if (!found && candidate && candidate->Name() == name) found = candidate;
  }
  Play(found);
  return static_cast<bool>(found);
}

void AnimationPlayer::SetPosition(float seconds) {
  time = seconds;
  // CollectCues leaves out its starting time, so the mark lies before the position for a cue right
  // at it to be called.
  cuedUntil = JustBefore(time);
}

void AnimationPlayer::Sample() {
  const Ref<AnimationClip> shown = current ? current : clip;
  if (!shown) return;
  rig->Add(shown, Object(), shown->PlaceAt(time), 1);
  rig->EndLayer();
  rig->Apply();
}

void AnimationPlayer::Advance(float seconds) {
  if (!playing) return;
  time += seconds;
  if (!current->loop && Time::HasReached(time, current->length)) {
    // Time stops exactly at the length, so the last pose and a cue at the very end still come in
    // this step.
    time = current->length;
    playing = false;
  }
  std::vector<Cue> due;
  CollectCues(current->events, std::exchange(cuedUntil, time), time, current->loop ? current->length : 0, due);
  Sample();
  // Called last, from copies, because a receiver may start another clip and so replace current.
  for (const Cue& cue : due) cue.Call(Object());
}

void AnimationPlayer::OnEnable() {
  Playback::OnEnable();
  if (playOnEnable && !playing) Play();
}

void AnimationPlayer::OnDisable() {
  // Disabling only the component keeps playing set, so the clip goes on from the same time when it
  // is enabled again.
  if (!Object()->IsActive()) Stop();
}

}  // namespace pelluna
