#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Plays clips. Its state follows the frame clock, whatever the time scale, and not the sound device, so that a game
/// behaves the same with and without one. It stops when it is disabled, and cannot play until it is enabled again.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  const Ref<AudioClip>& Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(const Ref<AudioClip>& value);

  /// From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value);
  /// The speed of playing: 2 is an octave higher and half as long.
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool IsMuted() const { return muted; }
  void SetMuted(bool value) { muted = value; }
  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool value) { playOnEnable = value; }
  /// The name of its AudioMixer group, "SFX" at first. With none, only the listener's volume applies.
  const String& Group() const { return group; }
  void SetGroup(const String& value) { group = value; }

  /// Starts the clip from its beginning, or from where SetPosition put it while it was not playing.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Plays another clip once, over whatever is playing.
  void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);
  /// Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void Resume() { paused = false; }

  /// The clips that are playing once over it, the earliest first.
  std::vector<Ref<AudioClip>> OneShotClips() const;
  /// True also for a one-shot and during a delay, but not while paused.
  bool IsPlaying() const { return !paused && (main || !oneShots.empty()); }
  /// Seconds into the clip.
  float Position() const { return main ? static_cast<float>(main->position) : startPosition; }
  void SetPosition(float seconds);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  /// One playing of a clip.
  struct Voice {
    Ref<AudioClip> clip;
    float volumeScale = 1;
    double position = 0;
    double delay = 0;
    /// The real time up to which `position` and `delay` have been moved.
    double clock = Time::PreciseReal();
    std::unique_ptr<AudioChannel> channel;
  };

  static void AdvanceAll();
  void Advance();
  /// False when the voice has ended.
  bool Advance(Voice& voice, bool looping);
  void Enlist();
  float Gain() const;

  static const bool kSystem;

  Ref<AudioClip> clip;
  String group = "SFX";
  float volume = 1;
  float pitch = 1;
  /// The distance from the listener at which it has faded out. 0 is heard everywhere.
  float range = 0;
  bool loop = false;
  bool muted = false;
  bool playOnEnable = false;

  std::optional<Voice> main;
  std::vector<Voice> oneShots;
  float startPosition = 0;
  bool paused = false;
};

}  // namespace pelluna
