#pragma once

#include <string>
#include <vector>

#include "core/async/Promise.h"
#include "engine/audio/AudioClip.h"

namespace pelluna {

/// Records from the device's microphones into a clip, or from a stand-in that plays a sound in their place, so that a
/// run without a microphone can still be spoken to. A recording is mono and follows the frame clock: each frame adds
/// what the device has heard since the last.
///
/// The environment variable PELLUNA_MICROPHONE names a sound file (WAV, Ogg or MP3) that stands in for a whole run.
class Microphone {
 public:
  /// Asks the player whether the game may listen. The answer comes on the next frame; a desktop asks nobody.
  static Promise<bool> RequestPermission();
  static bool HasPermission();

  /// The names of those that can record, the default first. A stand-in is the only one.
  static std::vector<std::string> Devices();

  /// Starts to record into a clip of that many seconds, silent until it is recorded over. Without looping the
  /// recording ends when the clip is full; with it, it goes on from the clip's start. An empty name is the default
  /// device. None, with a line in the log, without permission or when the device cannot be opened. A device that
  /// records already starts again.
  static Ref<AudioClip> Start(const std::string& device, bool loop, int seconds, int sampleRate);
  /// Stops the recording, whose clip keeps what it holds.
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  /// The frame of the clip that the next sample goes to; 0 when the device is not recording.
  static int Position(const std::string& device);

  /// From now on the microphones hear this instead: its first channel, once, and then silence.
  static void UseStandIn(const Ref<AudioClip>& voice, std::string name = "Stand-in");
  /// The same from a sound file. Throws IoError or FormatError.
  static void UseFile(const std::string& path);
  /// Goes back to the device's own microphones.
  static void StopStandIn();
  /// Whether the player allows recording when asked. Yes, unless this says otherwise.
  static void SetPermitted(bool permitted);
};

}  // namespace pelluna
