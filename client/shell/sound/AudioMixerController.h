#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace pelluna {

/// Applies the player's volume settings to the mixer. Each channel's name is its group and the key of its setting.
class AudioMixerController : public Component {
 public:
  enum MixerChannel { MASTER_MIXER, MUSIC_MIXER, SFX_MIXER, AMBIENT_MIXER, NOTIFICATION_MIXER };
  static constexpr std::array<const char*, 5> channelArray = {"Master", "Music", "SFX", "Ambient", "Notifications"};

  /// Volumes run from 0 to 1; halving one takes off 20 dB.
  static void SetMixerValue(const String& mixer, float value);
  /// 0 for an unknown name.
  static float GetMixerValue(const String& mixer);
  static String GetMixer(MixerChannel channel) { return channelArray.at(channel); }

  void OnCreate() override;
};

using MixerChannel = AudioMixerController::MixerChannel;

}  // namespace pelluna
