#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/data/Bytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class AudioSource;
class LineRenderer;

/// What reads answers aloud, and falls silent when the player starts to dictate elsewhere.
class ISpeaksAnswers {
 public:
  virtual ~ISpeaksAnswers() = default;
  virtual void CancelSpeech() = 0;
  /// Silences every one in the scene.
  static void SilenceAll();
};

/// The speech dialog: it records the player until they stop speaking or the time is up, draws the waveform, and has
/// the server turn the recording into text. It starts by itself.
class SpeechViewer : public OkCancelUIScript {
 public:
  static void Describe(Type<SpeechViewer>& type);

  /// The recognised text; kError and a reason when nothing could be recorded; none when the answer takes too long.
  /// A late answer may follow the time-out: the first outcome is the one that counts.
  Event<String> OnSpeechSuccess;
  static constexpr std::string_view kError = "error ";

  void Start() override;
  void OnDestroy() override;

  /// A WAVE file of the clip's first `length` frames, from the first that is louder than `threshold`, as 16-bit PCM.
  static Bytes Convert(const AudioClip& clip, int length, float threshold);

  int recordChunckLength = 7000;
  int recordSlidingIncrement = 700;
  float xScaling = 0.1f;
  float yScaling = 100;
  float detectionThreshold = 0.01f;
  int maxRecording = 10;
  int sampleRate = 16000;
  float detectionStart = 2;
  int consecutiveChuncksUnderLevel = 3;
  float timeout = 1.5f;

 private:
  Routine Record();
  Routine DisplaySoundBite(AudioClip::SampleList samples);
  Routine TimeOut();
  void EndRecording(int length);
  void EndWithError(const String& error);
  /// Gives the sound back and lets go of the microphone.
  void StopListening();

  Weak<LineRenderer> lineRenderer;
  Weak<SceneObject> serverCall;
  Weak<AudioSource> audioSource;
  Ref<AudioClip> clip;
  int detectionUnderLevelReminder = 0;
  float mixerLevel = 1;
  bool muted = false;
  bool listening = false;
};

/// The one-time explanation of voice control, shown before the first recording.
class SpeechInstructions : public OkCancelUIScript {
 public:
  static constexpr const char* KEY = "SpeechInstructionsDontShow";

  static void Describe(Type<SpeechInstructions>& type);

  /// False, showing nothing, when the player asked not to see them again or this session has shown them.
  static bool DisplaySpeechInstructions(const CallbackDelegate<>& onCancel);

  void OnCancel() override;

 private:
  Weak<class Toggle> toggle;
};

}  // namespace pelluna
