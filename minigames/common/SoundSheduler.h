#pragma once

#include <vector>

#include "core/collections/List.h"
#include "core/object/CallbackDelegate.h"
#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class AudioSource;

/// Plays the audio sources on and below its object by name. Games differ in its settings; see docs/adding-a-game.md.
class SoundSheduler : public Component {
 public:
  /// The stored switches that it obeys. `Single` is the sounds switch for everything, and turning it off stops all.
  PELLUNA_ENUM(Switches, None, Single, SoundsAndMusic);

  static void Describe(Type<SoundSheduler>& type);
  void OnCreate() override;
  /// Turns the three switches of the scene on again.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts the first source of that name and returns it, also when a stored switch keeps it silent.
  Weak<AudioSource> PlaySound(const String& soundName, float volume = 1);
  /// The same in a loop, which follows the music switch until it is stopped.
  Weak<AudioSource> PlayMusic(const String& soundName, float volume = 1);
  /// Stops every source of that name, and its LerpVolume. A loop fades out instead, with `loopFadeSeconds`, beside
  /// any fade of it that is under way.
  void StopSound(const String& soundName, bool continueOnSoundEnable = false);
  void StopAllSounds();
  /// Whether a source of that name is playing.
  bool IsSoundPlaying(const String& soundName) const;
  /// One runs at a time: a new one replaces that of the same sound, and is dropped during any other.
  void LerpVolume(const Weak<AudioSource>& source, float from, float to, float duration,
                  CallbackDelegate<> onFinish = {});
  /// Moves the volume toward `targetVolume` each frame by the frame's share of `fadeTime`, until it is there, and
  /// leaves the source playing. A volume no more than 0.1 above the target goes straight to it, so a fade upward
  /// arrives on its first frame. Several can run at once, also on one source.
  Routine FadeSound(float targetVolume, Weak<AudioSource> source, float fadeTime);
  /// Sets the listener's volume, until `drivesListener` sets it after `music` on the next frame.
  static void TurnOnSound();
  static void TurnOffSound();
  /// Ends the silence of `waitsForGame` and plays the `opening`, or the theme when there is none. From then on the
  /// theme follows whatever music last played, each time it ends.
  void StartGame();
  /// Fades the music out over `endFadeSeconds`. It plays on at the last volume, and the theme does not follow it.
  void EndGame();

  /// Whether the scene is heard: its switch of all audio is on, and so is the stored switch that its sounds obey.
  bool IsHeard() const;
  /// Turns the switch of all audio on. The stored switches are every game's, so another game may have left them off
  /// with no switch of them here: both come on too, with the loops that they kept silent.
  void HearAll();

  // The stored switches, which all games share.
  static bool SoundsEnabled();
  static bool MusicEnabled();
  void SetSoundsState(bool enabled);
  void SetMusicState(bool enabled);
  /// After SetSoundsState.
  Event<> OnSoundStateChange;

  // Switches that last as long as the scene: all audio (with `drivesListener`), the theme, and every other sound.
  bool music = true;
  bool musicSetting = true;
  bool soundSetting = true;

 private:
  Weak<AudioSource> Play(const String& soundName, float volume, bool asMusic);
  bool IsSwitchedOn(bool asMusic) const;
  const String& NameOf(const AudioSource& source) const;
  /// Whether the source is gathered, holds a clip and goes by that name. Look-ups walk the sources in hierarchy order
  /// with this, and copy no name and build no list, since games play sounds all the time.
  bool Holds(const Weak<AudioSource>& source, const String& soundName) const;
  void RepeatTheme();
  Routine LowerVolumeOfBGMusic();
  void StopFade(const Weak<AudioSource>& source);
  Routine VolumeLerpRoutine(Weak<AudioSource> source, float from, float to, float duration,
                            CallbackDelegate<> onFinish);
  void CancelLerp();

  Switches switches = Switches::None;
  /// Whether a sound starts although its stored switch is off.
  bool startsWhenOff = false;
  /// Sounds are named after their objects, not their clips.
  bool namedByObject = false;
  bool reportsMissing = false;
  /// Whether PlaySound leaves a looping source looping.
  bool keepsLoops = true;
  /// Above 0, a loop that is stopped fades from full volume in these seconds, and runs on silently.
  float loopFadeSeconds = 0;
  String theme;
  /// What StartGame plays first.
  String opening;
  float endFadeSeconds = 1.5f;
  bool waitsForGame = false;
  bool drivesListener = false;

  std::vector<Weak<AudioSource>> sources;
  std::vector<std::pair<Weak<AudioSource>, RoutineHandle>> fades;
  List<String> loopMusicSounds = List<String>::Create();
  bool gameStarted = false;
  bool gameEnded = false;
  /// The music that StartGame and the theme's repeats started.
  Weak<AudioSource> musicSource;
  String lerpSoundName;
  RoutineHandle volumeLerpCoroutine;
};

}  // namespace pelluna
