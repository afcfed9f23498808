#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class AudioSource;

/// Routes the audio sources of its object to a channel of the mixer.
class SetMixer : public Component {
 public:
  static void Describe(Type<SetMixer>& type);

  void OnCreate() override;

 private:
  /// A MixerChannel.
  int channel = 0;
};

/// Also plays a source when the loading screen has gone, or as it starts if none was up.
class SetMixerAndPlayOnLoadComplete : public SetMixer {
 public:
  static void Describe(Type<SetMixerAndPlayOnLoadComplete>& type);

  /// Plays now instead.
  void AutoPlay();
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override { StopListening(); }

 private:
  void Play(bool = true);
  void StopListening();

  Weak<AudioSource> source;
  bool autoPlay = true;
  bool loop = false;
  /// No loading screen was up to wait for.
  bool playsAtStart = false;
};

}  // namespace pelluna
