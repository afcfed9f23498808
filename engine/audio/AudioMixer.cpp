/*
 * Keeps one global table of volume groups and turns a group's level into a gain by following
 * parent names up to Master. Links are names, not pointers, so they survive when the vector grows.
 * A World reset brings back the five default groups and full listener volume.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/diagnostics/Error.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

constexpr float kLoudestDecibels = 20;

struct Group {
  std::string name;
  std::string parent;
  float decibels = 0;
};

struct Mixer {
  std::vector<Group> groups = {
      {"Master", ""}, {"Music", "Master"}, {"SFX", "Master"}, {"Ambient", "Master"}, {"Notifications", "Master"}};
  float listenerVolume = 1;
};

Mixer mixer;

const bool kReset = World::AddReset([] { mixer = {}; });

Group* Find(std::string_view name) {
  for (Group& group : mixer.groups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

}  // namespace

// A parent has to exist first and an existing group keeps its parent, so the chains have no loops.
// No group has an empty name, which is what ends GainOf's walk above Master.
void AudioMixer::AddGroup(std::string_view name, std::string_view parent) {
  if (name.empty() || !HasGroup(parent))
    throw ArgumentError("Cannot add mixer group \"{}\" below \"{}\"", name, parent);
  if (!HasGroup(name)) mixer.groups.push_back({std::string(name), std::string(parent)});
}

bool AudioMixer::HasGroup(std::string_view name) { return Find(name) != nullptr; }

bool AudioMixer::SetDecibels(std::string_view group, float decibels) {
  Group* const found = Find(group);
  // NaN is caught first because std::min would pass it on.
  if (found) found->decibels = std::isnan(decibels) ? kSilentDecibels : std::min(decibels, kLoudestDecibels);
  return found != nullptr;
}

std::optional<float> AudioMixer::Decibels(std::string_view group) {
  const Group* const found = Find(group);
  return found ? std::optional(found->decibels) : std::nullopt;
}

// Music at -6 below Master at -14 gives -20 decibels, a factor of 0.1. One silent stage makes the
// result exactly 0, however loud the others are.
float AudioMixer::GainOf(std::string_view group) {
  float decibels = 0;
  for (const Group* stage = Find(group); stage; stage = Find(stage->parent)) {
    if (stage->decibels <= kSilentDecibels) return 0;
    decibels += stage->decibels;
  }
  return std::pow(10.0f, decibels / 20);
}

float AudioMixer::ListenerVolume() { return mixer.listenerVolume; }
void AudioMixer::SetListenerVolume(float volume) { mixer.listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace pelluna
