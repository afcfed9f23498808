#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetContext.h"

namespace pelluna {

/// A map from paths to the tracks of their objects. Keys that are given as a list are spread over `clip`'s length.
void ReadTracks(const ContentValue& objects, const ContentValue* ease, AnimationClip& clip, AssetContext& context);

/// A map from times to calls such as `Footstep`, `Say(Hello)` or `Guide.SetTrigger(Wave)`, or to lists of them.
std::vector<Cue> ReadCues(const ContentValue& times);

/// The key of a map's entry as a number, and as a time, which cannot be negative.
float NumberKey(const ContentValue& entry);
float TimeKey(const ContentValue& entry);

/// The items of a list, or else the value alone.
std::vector<ContentValue> OneOrMore(const ContentValue& value);

}  // namespace pelluna
