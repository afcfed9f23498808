#pragma once

#include <optional>
#include <string_view>

namespace pelluna {

/// The volume groups that sources play through. "Master" is the top, with "Music", "SFX", "Ambient" and "Notifications"
/// below it. A group's level adds to those of the groups above it.
class AudioMixer {
 public:
  /// A group at this level or below is silent.
  static constexpr float kSilentDecibels = -80;

  /// Does nothing when the group exists. Throws ArgumentError when the parent does not.
  static void AddGroup(std::string_view name, std::string_view parent = "Master");
  static bool HasGroup(std::string_view name);

  /// False when there is no such group.
  static bool SetDecibels(std::string_view group, float decibels);
  static std::optional<float> Decibels(std::string_view group);
  /// The factor by which a group and those above it scale a sound; 1 when there is no such group.
  static float GainOf(std::string_view group);

  /// From 0 to 1. Scales every sound, in a group or not.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);
};

}  // namespace pelluna
