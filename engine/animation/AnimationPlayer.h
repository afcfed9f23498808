#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Playback.h"

namespace pelluna {

class Rig;

/// Plays one clip at a time on its object, for things too simple for an Animator.
class AnimationPlayer : public Playback {
 public:
  AnimationPlayer();
  ~AnimationPlayer() override;

  static void Describe(Type<AnimationPlayer>& type);

  /// The clip that Play() plays.
  const Ref<AnimationClip>& Clip() const { return clip; }
  void SetClip(const Ref<AnimationClip>& value) { clip = value; }

  /// A clip that is playing already just goes on.
  void Play() { Play(clip); }
  void Play(const Ref<AnimationClip>& which);
  /// One of the player's clips. False if it has none of that name.
  bool Play(const String& name);
  /// Leaves the pose as it is.
  void Stop() { playing = false; }
  /// Back to the start, without starting or stopping.
  void Rewind() { SetPosition(0); }
  bool IsPlaying() const { return playing; }
  /// Seconds since the clip's start.
  float Position() const { return static_cast<float>(time); }
  void SetPosition(float seconds);
  /// Poses the objects for the present position.
  void Sample();

  void Advance(float seconds) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<AnimationClip> clip;
  std::vector<Ref<AnimationClip>> clips;
  bool playOnEnable = true;

  Ref<Rig> rig;
  Ref<AnimationClip> current;
  double time = 0;
  double cuedUntil = 0;
  bool playing = false;
};

}  // namespace pelluna
