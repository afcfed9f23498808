#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace pelluna {

/// Where sound goes. It is closed until the program opens it; sources behave the same either way.
class AudioOutput {
 public:
  static constexpr int kRenderRate = 48000;

  /// Opens the speakers. Without any it logs a line, returns false and leaves the game silent.
  static bool OpenDevice();
  /// Opens an output that plays only when Render asks for its samples.
  static bool OpenForRendering();
  /// The next samples of that output, left and right interleaved.
  static std::vector<float> Render(int frames);

  static bool IsOpen();
  /// Reset::All closes it too.
  static void Close();
};

/// One clip that is sounding on the output. It stops when this object ends.
class AudioChannel {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  /// Silent when the output is closed or has no channel to spare.
  AudioChannel(AudioClip& clip, float startSeconds, const Settings& settings);
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  void Apply(const Settings& settings);

  /// Keeps a channel until the device, which runs a little behind the frames, has played its last samples.
  static void LetFinish(std::unique_ptr<AudioChannel> channel);

 private:
  bool IsLive() const;

  std::shared_ptr<AudioBuffer> buffer;
  unsigned source = 0;
};

}  // namespace pelluna
