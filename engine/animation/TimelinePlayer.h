#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

class Rig;

/// What a timeline does at its end: stop, stay on its last frame, or start over.
PELLUNA_ENUM(TimelineWrap, None, Hold, Loop);

/// Plays a Timeline. Its clips override those of Animators. Disabling it stops it.
class TimelinePlayer : public Playback {
 public:
  TimelinePlayer();
  ~TimelinePlayer() override;

  static void Describe(Type<TimelinePlayer>& type);

  const Ref<Timeline>& GetTimeline() const { return timeline; }
  /// Another timeline stops the one that is playing.
  void SetTimeline(const Ref<Timeline>& value);
  TimelineWrap Wrap() const { return wrap; }
  void SetWrap(TimelineWrap value) { wrap = value; }

  /// From the present position, so it also ends a pause.
  void Play();
  void Play(const Ref<Timeline>& which);
  void Pause();
  /// Goes back to position 0, leaving the scene as it is.
  void Stop();
  bool IsPlaying() const { return playing; }

  float Length() const { return timeline ? timeline->length : 0; }
  /// In seconds. A jump sends none of the signals in between, and shows with the next frame played or Evaluate.
  float Position() const { return static_cast<float>(time); }
  void SetPosition(float seconds);
  /// Sets the scene to the present position. No signal is sent.
  void Evaluate();

  void Advance(float seconds) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// Raised when the end is reached with the wrap None.
  BoundEvent<> onFinished;

 private:
  Weak<SceneObject> Origin() const { return root ? root : Object(); }
  /// Forgets what was found and shown, but not the rest poses.
  void Unbind();
  void Show(double from, double to);
  void ShowAnimations(const Timeline& shown, double at);
  void ShowActivations(const Timeline& shown, double from, double to);
  void UpdateSounds();
  void Silence();

  Ref<Timeline> timeline;
  /// Where the timeline's paths start; the player's own object if not set.
  Weak<SceneObject> root;
  TimelineWrap wrap = TimelineWrap::None;
  bool playOnEnable = false;

  double time = 0;
  double cuedUntil = JustBefore(0);
  bool playing = false;
  Ref<Rig> rig;
  /// One entry for each of the timeline's tracks of that kind.
  std::vector<Weak<SceneObject>> animated;
  std::vector<std::optional<bool>> activated;
  std::vector<Weak<SceneObject>> voices;
};

}  // namespace pelluna
